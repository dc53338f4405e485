// The voice-over on the recording backend: line keys to recordings and voice events, flat and
// positioned voices, the end of a voice raising OnLineFinished once, lines without a recording,
// and the voice callback on the audio thread, also under stress. What is asserted is what a
// player would hear and when the dialogue would be told that the voice has ended.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ResourceDatabase.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Dialogue/VoiceOverService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Wav.h"

namespace {

using game::VoiceOverService;

constexpr const char* kVoiceEvents[] = {"Duck2D", "Duck", "Pigeon2D", "Pigeon", "Bunny"};

class VoiceOver : public testsupport::EngineFixture {
protected:
    VoiceOver() {
        content().Write("voice/ACT1_camp_BUN_01.wav", testsupport::Wav(0.5));
        content().Write("voice/ACT1_camp_DUC_02.wav", testsupport::Wav(0.5));
        content().Write("voice/ACT1_camp_monologue_DUC_01.wav", testsupport::Wav(0.5));
        content().Write("voice/velt2_tour_line03.wav", testsupport::Wav(0.5));
        content().Write("voice/ACT2_ghostTour_PIG_01.wav", testsupport::Wav(0.5));
        content().Write("voice/ACT2_pier_PIG_04.wav", testsupport::Wav(0.5));
        content().Write("voice/ACT1_short_DUC_01.wav", testsupport::Wav(0.02));
        content().Write("voice/ACT1_broken_DUC_01.wav", "RIFF, but not a sound");
        content().Write("StreamingAssets/Voices/phone.wav", testsupport::Wav(0.5));
        content().Write("secret.wav", testsupport::Wav(0.5));
        content().Write("resources/Audio/Lines.json", R"({"type": "AudioTable", "fields": {"folder": "voice"}})");
        std::string events;
        for (const char* name : kVoiceEvents) {
            const bool flat = std::string(name).ends_with("2D");
            events += std::string(events.empty() ? "" : ",") + R"({"path": "event:/VO/)" + name +
                      R"(", "programmer": true, "bus": "bus:/Dialogue", "is3D": )" + (flat ? "false" : "true") +
                      R"(, "minDistance": 1, "maxDistance": 10})";
        }
        content().Write("resources/Audio/Voices.json",
                        R"({"type": "AudioBank", "fields": {"table": "Lines", "events": [)" + events + "]}}");
        for (const char* asset : {"Velt2_CharPigeon", "Velt2_CharBunny", "Velt2_CharDuck"})
            content().Write(std::string("resources/Characters/") + asset + ".json",
                            R"({"type": "DialogueCharacter", "fields": {"Id": "x"}})");
        EXPECT_TRUE(audio().LoadBank("Voices"));
        LoadScene("Services", R"({"objects": [{"name": "VoiceOverService", "components": [{"type": "VoiceOverService",
            "fields": {"Duck2DEventReference": "event:/VO/Duck2D", "DuckEventReference": "event:/VO/Duck",
                       "Pigeon2DEventReference": "event:/VO/Pigeon2D", "PigeonEventReference": "event:/VO/Pigeon",
                       "BunnyEventReference": "event:/VO/Bunny"}}]},
            {"name": "Detective", "position": [5, 0, 0], "components": [{"type": "PlayerUnit"}]},
            {"name": "SceneCharacters", "components": [{"type": "SceneDialogueCharacters"}]}]})");
        // No speaker has a place of its own in the scene, so every one stands at the detective,
        // 5 m to the right of the listener.
        finished_ = VoiceOverService::OnLineFinished.Add([this] {
            ++finishedCount;
            if (std::this_thread::get_id() != mainThread) ++finishedOffMainThread;
        });
    }

    engine::AudioSystem& audio() { return engine().Get<engine::AudioSystem>(); }
    const engine::RecordingAudioBackend& heard() { return *audio().Recording(); }
    static VoiceOverService& Voice() { return *VoiceOverService::Instance; }
    static const game::DialogueCharacter* Speaker(const char* asset) {
        return asset ? engine::Resources::Load<game::DialogueCharacter>(asset) : nullptr;
    }
    /// Plays a line and steps the frame in which its voice begins.
    void Play(const std::string& key, const char* speaker = nullptr) {
        Voice().PlayDialogue(key, Speaker(speaker));
        Step();
    }
    std::size_t Listed() {
        std::lock_guard lock(VoiceOverService::_lock);
        return VoiceOverService::EventInstances.size();
    }

    int finishedCount = 0;
    std::atomic<int> finishedOffMainThread{0};
    std::atomic<int> callbacksOffMainThread{0};
    const std::thread::id mainThread = std::this_thread::get_id();

private:
    engine::Event<>::Id finished_ = 0;
};

}  // namespace

TEST_F(VoiceOver, LineKeysFindTheirRecordingAndTheSpeakersVoice) {
    struct Case {
        const char* key;
        const char* speaker;
        const char* event;
        const char* file;
        bool positioned;
    } cases[] = {
        {"ACT1_camp_BUN_01", "Velt2_CharBunny", "event:/VO/Bunny", "ACT1_camp_BUN_01.wav", true},
        {"act1_camp_BUN_01", "Velt2_CharBunny", "event:/VO/Bunny", "ACT1_camp_BUN_01.wav", true},  // "act" is looked up as "ACT"
        {"ACT1_camp_DUC_02", "Velt2_CharDuck", "event:/VO/Duck", "ACT1_camp_DUC_02.wav", true},     // a speaker without a voice of its own
        {"ACT2_pier_PIG_04", "Velt2_CharPigeon", "event:/VO/Pigeon", "ACT2_pier_PIG_04.wav", true},
        {"ACT1_camp_monologue_DUC_01", "Velt2_CharDuck", "event:/VO/Duck2D", "ACT1_camp_monologue_DUC_01.wav", false},
        {"velt2_tour_line03", "Velt2_CharDuck", "event:/VO/Duck2D", "velt2_tour_line03.wav", false},  // narration
        {"velt2_tour_line03", "Velt2_CharPigeon", "event:/VO/Pigeon2D", "velt2_tour_line03.wav", false},
        {"ACT2_ghostTour_PIG_01", "Velt2_CharPigeon", "event:/VO/Pigeon2D", "ACT2_ghostTour_PIG_01.wav", false},
        {"ACT1_camp_DUC_02", nullptr, "event:/VO/Duck2D", "ACT1_camp_DUC_02.wav", false},  // no speaker: narrated flat
        {"Voices/phone.wav", nullptr, "event:/VO/Duck2D", "phone.wav", false},            // a file in the streaming assets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " by " + (c.speaker ? c.speaker : "nobody"));
        EXPECT_TRUE(VoiceOverService::HasVoice(c.key));
        Play(c.key, c.speaker);
        ASSERT_FALSE(heard().Playing().empty());
        const engine::HeardVoice voice = heard().Playing().back();
        EXPECT_EQ(voice.event, c.event);
        EXPECT_EQ(voice.file, c.file);
        EXPECT_EQ(voice.mix.pan > 0.0f, c.positioned) << "a positioned voice comes from the speaker, on the right";
        EXPECT_EQ(heard().Playing().size(), 1u) << "the voice before is stopped first";
    }
}

TEST_F(VoiceOver, ALineWithoutARecordingLogsPlaysNothingAndNeverFinishes) {
    for (const char* key : {"ACT1_camp_BUN_09", "../secret.wav", "/etc/ld.so.conf", "Voices/none.wav"}) {
        SCOPED_TRACE(key);
        engine::LogCapture log(true);
        EXPECT_FALSE(VoiceOverService::HasVoice(key));
        Play(key, "Velt2_CharBunny");
        EXPECT_TRUE(log.ContainsDev(std::string("VO Key not found!: ") + key));
        EXPECT_TRUE(heard().Heard().empty()) << "a file key never reaches outside the streaming assets";
        engine().StepSeconds(1.0);
        EXPECT_EQ(finishedCount, 0) << "autoplay waits for a press";
    }
}

TEST_F(VoiceOver, TheEndOfAVoiceIsReportedOnceOnTheMainThread) {
    Play("ACT1_camp_BUN_01", "Velt2_CharBunny");
    engine().StepSeconds(0.4);
    EXPECT_EQ(finishedCount, 0);
    engine().StepSeconds(0.2);
    EXPECT_EQ(finishedCount, 1);
    EXPECT_FALSE(heard().Heard()[0].IsPlaying());
    engine().StepSeconds(1.0);
    EXPECT_EQ(finishedCount, 1) << "once per stop";

    // A new line while a voice plays: the first voice is cut, and only the second one's end counts.
    Play("ACT1_camp_BUN_01", "Velt2_CharBunny");
    engine().StepSeconds(0.2);
    Play("ACT1_camp_DUC_02", "Velt2_CharDuck");
    EXPECT_FALSE(heard().Heard()[1].IsPlaying());
    EXPECT_TRUE(heard().Heard()[2].IsPlaying());
    engine().StepSeconds(0.4);
    EXPECT_EQ(finishedCount, 1);
    engine().StepSeconds(0.2);
    EXPECT_EQ(finishedCount, 2);
    EXPECT_EQ(finishedOffMainThread.load(), 0);
}

// A voice leaves the list however it ended, so its line always finishes: by playing out, or at
// once when its recording cannot be read, with the callbacks on the main or the audio thread.
TEST_F(VoiceOver, AVoiceThatEndsInAnyStateStillFinishesItsLine) {
    for (const bool audioThread : {false, true}) {
        for (const char* key : {"ACT1_short_DUC_01", "ACT1_broken_DUC_01"}) {
            SCOPED_TRACE(std::string(key) + (audioThread ? " on the audio thread" : " on the main thread"));
            audio().UseCallbackThread(audioThread);
            finishedCount = 0;
            Play(key, "Velt2_CharDuck");
            for (int frame = 0; frame < 30 && finishedCount == 0; ++frame) {
                audio().FlushCallbacks();
                Step();
            }
            EXPECT_EQ(finishedCount, 1);
            EXPECT_EQ(Listed(), 0u);
        }
    }
    audio().UseCallbackThread(false);
    EXPECT_EQ(finishedOffMainThread.load(), 0);
}

// The voice that a new line cuts is let go by its callback after the new voice has begun; that
// late callback touches only its own voice.
TEST_F(VoiceOver, TheCallbackOfACutVoiceNeverStopsTheNextLinesVoice) {
    for (const bool audioThread : {false, true}) {
        SCOPED_TRACE(audioThread ? "on the audio thread" : "on the main thread");
        audio().UseCallbackThread(audioThread);
        finishedCount = 0;
        const std::size_t first = heard().Heard().size();
        Play("ACT1_camp_BUN_01", "Velt2_CharBunny");
        engine().StepSeconds(0.2);
        Play("ACT1_camp_DUC_02", "Velt2_CharDuck");
        audio().FlushCallbacks();
        Step();
        audio().FlushCallbacks();
        ASSERT_EQ(heard().Heard().size(), first + 2);
        EXPECT_TRUE(heard().Heard()[first + 1].IsPlaying()) << "the second line's voice plays on";
        engine().StepSeconds(0.3);
        EXPECT_TRUE(heard().Heard()[first + 1].IsPlaying());
        EXPECT_EQ(finishedCount, 0);
        engine().StepSeconds(0.3);
        audio().FlushCallbacks();
        Step();
        EXPECT_EQ(finishedCount, 1) << "its own end finishes the line";
    }
    audio().UseCallbackThread(false);
}

// Lines started every frame or two, cut or played out, while the audio thread runs the voice
// callback for every voice: at least 10,000 callbacks off the main thread.
TEST_F(VoiceOver, TheVoiceCallbackOnTheAudioThreadUnderStress) {
    engine::LogCapture log;  // the unreadable recording is logged at each of its lines
    audio().UseCallbackThread(true);
    audio().RecordCalls(false);
    auto& callback = Voice().dialogueCallback;
    callback = [this, inner = callback](engine::AudioCallbackType type, engine::AudioEventInstance& instance,
                                        engine::ProgrammerSoundParameters* parameters) {
        if (std::this_thread::get_id() != mainThread) ++callbacksOffMainThread;
        inner(type, instance, parameters);
    };
    const char* keys[] = {"ACT1_short_DUC_01", "ACT1_camp_BUN_01", "ACT1_broken_DUC_01"};
    for (int line = 0; callbacksOffMainThread.load() < 10000; ++line) {
        ASSERT_LT(line, 20000) << "the callbacks keep coming";
        Voice().PlayDialogue(keys[line % 3], Speaker("Velt2_CharBunny"));
        if (line % 5 == 0) Voice().TryStop();
        Step(1 + line % 2);
    }
    engine().StepSeconds(0.6);
    audio().FlushCallbacks();
    Step(2);
    audio().UseCallbackThread(false);
    EXPECT_GE(callbacksOffMainThread.load(), 10000);
    EXPECT_EQ(Listed(), 0u) << "every voice left the list";
    EXPECT_TRUE(heard().Playing().empty());
    EXPECT_GT(finishedCount, 0);
    EXPECT_EQ(finishedOffMainThread.load(), 0) << "OnLineFinished is raised on the main thread only";
}

// The demo's services: a spoken line of the demo plays its file from content/voice.
class VoiceOverOnContent : public testsupport::EngineFixture {
protected:
    VoiceOverOnContent() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {}
};

TEST_F(VoiceOverOnContent, ADemoLinePlaysItsSpokenFile) {
    engine::SceneManager::LoadSceneAsync("Scene_Services2");
    Step(2);
    ASSERT_TRUE(VoiceOverService::Instance);
    int finished = 0;
    VoiceOverService::OnLineFinished.Add([&] { ++finished; });
    VoiceOverService::Instance->PlayDialogue("ACT1_busdriver_arrival_BUS_01", nullptr);
    Step();
    const auto& heard = *engine().Get<engine::AudioSystem>().Recording();
    ASSERT_FALSE(heard.Playing().empty());
    EXPECT_EQ(heard.Playing().back().file, "ACT1_busdriver_arrival_BUS_01.ogg");
    EXPECT_EQ(heard.Playing().back().event, "event:/VO/VO_Duck2D");
    engine().StepSeconds(8.0);
    EXPECT_TRUE(heard.Playing().empty());
    EXPECT_EQ(finished, 1);
}

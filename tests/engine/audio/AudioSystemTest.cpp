// The audio model on the recording backend: what a player would hear from each kind of event, how
// buses, snapshots, parameters and distance set the mix, the music following its track parameter,
// programmer sounds handed over by a callback, and callbacks from the audio thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Wav.h"

namespace {

using testsupport::Wav;

// Each test starts with the bank Test loaded, over short generated sounds whose lengths are known,
// so that a test can say to the frame when a voice must have ended. Most events share click.wav,
// which matters when a voice is looked up by its file.
class AudioModel : public testsupport::EngineFixture {
protected:
    AudioModel() {
        // The argument is the length in seconds. Tests step just past these values, so changing
        // one means changing the waits that depend on it.
        content().Write("sounds/click.wav", Wav(0.25));
        content().Write("sounds/line.wav", Wav(0.5));
        content().Write("sounds/camp.wav", Wav(1.0));
        content().Write("sounds/lake.wav", Wav(1.0));
        content().Write("resources/Audio/Voices.json", R"({"type": "AudioTable", "fields": {"entries": [
            {"key": "ACT1_hello", "file": "sounds/line.wav"}]}})");
        // The bank names the table Voices, so loading it also makes the keys of that table
        // available. Click gives no length and takes that of its file, Silent has a length and no
        // file, and Music names no bus although the snapshot is expected to turn it down through
        // bus:/Music.
        content().Write("resources/Audio/Test.json", R"({"type": "AudioBank", "fields": {"table": "Voices",
          "parameters": [{"name": "Blend", "seekSpeed": 2}],
          "events": [
            {"path": "event:/Click", "file": "sounds/click.wav"},
            {"path": "event:/Silent", "length": 0.5},
            {"path": "event:/Hum", "kind": "Loop", "file": "sounds/click.wav", "fadeOut": 0.5},
            {"path": "event:/Wind", "kind": "Loop", "file": "sounds/click.wav", "bus": "bus:/SFX/Ambience", "volumeBy": "Blend"},
            {"path": "event:/Step", "file": "sounds/click.wav", "is3D": true, "minDistance": 2, "maxDistance": 12},
            {"path": "event:/Voice", "programmer": true, "bus": "bus:/Dialogue"},
            {"path": "event:/Music", "kind": "Music", "tracks": [{"value": 1, "file": "sounds/camp.wav"}, {"value": 9, "file": "sounds/lake.wav"}]},
            {"path": "snapshot:/Pause", "kind": "Snapshot", "fadeIn": 1, "fadeOut": 1, "buses": [{"bus": "bus:/Music", "volume": 0}]}]}})");
        // This is an EXPECT because a fatal ASSERT returns from its function, which GoogleTest
        // does not allow in a constructor.
        EXPECT_TRUE(audio().LoadBank("Test"));
    }
    engine::AudioSystem& audio() { return engine().Get<engine::AudioSystem>(); }
    const engine::RecordingAudioBackend& heard() { return *audio().Recording(); }
    // An unknown path fails the test but still returns null, so a caller that goes on to use the
    // result must name an event of the bank.
    std::shared_ptr<engine::AudioEventInstance> Start(const char* path) {
        auto instance = audio().CreateInstance(path);
        EXPECT_TRUE(instance) << path;
        if (instance) instance->Start();
        return instance;
    }
    // Gives the volume of the first playing voice with this bare file name, without its folder. -1
    // means that no such voice is playing, which differs from 0, a voice that plays on but is
    // turned down fully. With two voices on the same file only the first is seen, so tests using
    // it start one event per file.
    float VolumeOf(const std::string& file) {
        const auto playing = heard().Playing();
        const auto found = std::find_if(playing.begin(), playing.end(), [&](const auto& v) { return v.file == file; });
        return found == playing.end() ? -1.0f : found->mix.volume;
    }
};

}  // namespace

TEST_F(AudioModel, EachKindOfEventPlaysAndEndsOnRealTimeAsHeard) {
    engine::Time::setTimeScale(0.0f);  // paused: sounds play on
    auto click = Start("event:/Click");
    auto silent = Start("event:/Silent");
    auto hum = Start("event:/Hum");
    Step();
    EXPECT_EQ(click->GetPlaybackState(), engine::PlaybackState::Playing);
    // Click becomes voice 0 and Hum voice 1; the indexes below rely on Silent adding no entry
    // between them.
    ASSERT_EQ(heard().Heard().size(), 2u) << "the silent event keeps its time but plays no file";
    EXPECT_EQ(heard().Heard()[0].file, "click.wav");

    // Click (0.25 s) is over by now and Silent (0.5 s) is not. The next wait brings the total to
    // at least 0.55 s, past Silent too.
    engine().StepSeconds(0.3);
    EXPECT_FALSE(click->IsPlaying()) << "a one-shot without a length lasts as long as its file (0.25 s)";
    EXPECT_TRUE(silent->IsPlaying());
    EXPECT_FALSE(heard().Heard()[0].IsPlaying());
    engine().StepSeconds(0.25);
    EXPECT_FALSE(silent->IsPlaying());
    EXPECT_TRUE(hum->IsPlaying()) << "a loop plays until it is stopped";

    // Stopping with true lets the event fade. The recorded voice counts as stopped at once and
    // carries the fade time, while the event itself stays in Stopping until its 0.5 s fade-out has
    // run, hence the 0.55 s wait below.
    hum->Stop(true);
    EXPECT_EQ(hum->GetPlaybackState(), engine::PlaybackState::Stopping);
    EXPECT_FALSE(heard().Heard()[1].IsPlaying());
    EXPECT_DOUBLE_EQ(heard().Heard()[1].fade, 0.5) << "the voice fades out over the event's fade-out";
    engine().StepSeconds(0.55);
    EXPECT_EQ(hum->GetPlaybackState(), engine::PlaybackState::Stopped);
    EXPECT_EQ(audio().StartedPaths(), (std::vector<std::string>{"event:/Click", "event:/Silent", "event:/Hum"}));
}

TEST_F(AudioModel, BusesSnapshotsAndParametersSetTheVolume) {
    audio().SetBusVolume("bus:/SFX", 0.5f);
    audio().SetBusVolume("bus:/SFX/Ambience", 0.5f);
    // Wind's volume is multiplied by Blend, so Blend must be at 1 for the first check: 0.5 (SFX) x
    // 0.5 (Ambience) x 1 = 0.25.
    audio().SetGlobalParameter("Blend", 1.0f);
    auto wind = Start("event:/Wind");
    // Set before the music starts, since the parameter chooses the track: 1 selects camp.wav.
    audio().SetGlobalParameter("MusicType", 1.0f);
    auto music = Start("event:/Music");
    Step();
    EXPECT_FLOAT_EQ(VolumeOf("click.wav"), 0.25f) << "a bus is scaled by the bus above it";
    EXPECT_FLOAT_EQ(VolumeOf("camp.wav"), 1.0f);

    audio().SetGlobalParameter("Blend", 0.0f);  // seeks at 2 per second
    // 15 frames at 60 a second are 0.25 s, in which Blend moves 2 x 0.25 = 0.5, from 1 down to
    // 0.5. Wind's volume halves with it, from 0.25 to 0.125.
    Step(15);
    EXPECT_NEAR(audio().GetGlobalParameterFinal("Blend"), 0.5f, 0.02f);
    EXPECT_NEAR(VolumeOf("click.wav"), 0.125f, 0.01f);
    EXPECT_EQ(audio().GetGlobalParameter("Blend"), 0.0f) << "the value set, not the value on its way";

    auto pause = Start("snapshot:/Pause");  // the music fades to nothing over 1 s
    // Halfway through the 1 s fade-in the snapshot has taken the music bus half of the way from 1
    // to 0, so 0.5 is heard; the tolerance leaves room for a few frames.
    engine().StepSeconds(0.5);
    EXPECT_NEAR(VolumeOf("camp.wav"), 0.5f, 0.05f);
    engine().StepSeconds(0.6);
    EXPECT_NEAR(VolumeOf("camp.wav"), 0.0f, 1e-4f);
    // The snapshot has a fade-out of 1 s, so it still counts as playing during the fade; 1.1 s is
    // enough to see it end and the bus return to full.
    pause->Stop(true);
    engine().StepSeconds(1.1);
    EXPECT_FALSE(pause->IsPlaying());
    EXPECT_NEAR(VolumeOf("camp.wav"), 1.0f, 1e-4f) << "the music comes back as the snapshot fades out";
}

TEST_F(AudioModel, PositionedEventsPanAndFallOffFromTheListener) {
    struct Case {
        glm::vec3 source;
        float volume;
        float pan;
    };
    // Volume is full up to the minimum distance 2 and falls in a straight line to 0 at the maximum
    // 12: at distance 7 it is 1 - (7 - 2) / (12 - 2) = 0.5. Pan is the sideways offset over the
    // maximum distance, 7 / 12, held at 1 for the source 30 away. An offset along z alone leaves
    // the pan at 0.
    const Case cases[] = {
        {{0, 0, 0}, 1.0f, 0.0f},  {{0, 0, 2}, 1.0f, 0.0f},  {{7, 0, 0}, 0.5f, 7.0f / 12.0f},
        {{-7, 0, 0}, 0.5f, -7.0f / 12.0f}, {{0, 0, 12}, 0.0f, 0.0f}, {{30, 0, 0}, 0.0f, 1.0f},
    };
    // The listener stands away from the origin and each source is shifted by the same amount, so a
    // mix computed from world positions instead of the offset would fail.
    audio().SetListenerPosition({10, 0, 5});
    for (const Case& c : cases) {
        auto step = audio().CreateInstance("event:/Step");
        step->Set3DPosition(c.source + glm::vec3(10, 0, 5));
        step->Start();
        Step();
        // The newest voice is the last one recorded, so each case has to start its own instance
        // and step once before this is read.
        const auto& voice = heard().Heard().back();
        EXPECT_NEAR(voice.mix.volume, c.volume, 1e-4f) << c.source.x << "," << c.source.z;
        EXPECT_NEAR(voice.mix.pan, c.pan, 1e-4f) << c.source.x << "," << c.source.z;
        step->Stop();
    }
}

TEST_F(AudioModel, TheMusicFollowsItsTrackParameter) {
    audio().SetGlobalParameter("MusicType", 1.0f);
    auto music = Start("event:/Music");
    Step();
    audio().SetGlobalParameter("MusicType", 9.0f);
    Step();
    // The value must match a track exactly: 5 lies between 1 and 9 but picks neither, so lake.wav
    // stops and no third voice is recorded.
    audio().SetGlobalParameter("MusicType", 5.0f);  // no track: silence
    Step();
    const auto& voices = heard().Heard();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].file, "camp.wav");
    EXPECT_EQ(voices[1].file, "lake.wav");
    EXPECT_TRUE(voices[0].loop && voices[1].loop);
    EXPECT_DOUBLE_EQ(voices[0].fade, 0.5) << "tracks cross-fade";
    EXPECT_FALSE(voices[1].IsPlaying());
    EXPECT_TRUE(music->IsPlaying()) << "the event plays on with no track to play";
}

TEST_F(AudioModel, AProgrammerSoundIsHandedOverAndBackByTheCallback) {
    std::vector<engine::AudioCallbackType> seen;
    std::shared_ptr<engine::Sound> given, takenBack;
    auto voice = audio().CreateInstance("event:/Voice");
    // The user data carries the table key to the callback, which reads it back from the instance
    // to find the recording.
    voice->SetUserData("ACT1_hello");
    // No mask is given, so the callback receives every type, and the order checked at the end is
    // the complete one.
    voice->SetCallback([&](engine::AudioCallbackType type, engine::AudioEventInstance& instance,
                           engine::ProgrammerSoundParameters* parameters) {
        seen.push_back(type);
        if (type == engine::AudioCallbackType::CreateProgrammerSound) {
            const auto entry = audio().LookupAudioTable(instance.GetUserData());
            // A failure here leaves only the lambda, not the test; the check of given after the
            // step is what then ends the test.
            ASSERT_TRUE(entry);
            // The callback hands the sound over by filling in the parameters. The copy kept in
            // given lets the test check later that the very same object comes back.
            parameters->sound = given = audio().CreateSound(*entry);
        }
        if (type == engine::AudioCallbackType::DestroyProgrammerSound) takenBack = parameters->sound;
    });
    voice->Start();
    // Releasing straight after Start does not cut the sound off: the instance plays to its end and
    // is destroyed then. The local pointer keeps the object usable for the checks after that.
    voice->Release();
    Step();
    ASSERT_TRUE(given);
    EXPECT_DOUBLE_EQ(given->length, 0.5);
    ASSERT_EQ(heard().Heard().size(), 1u);
    EXPECT_EQ(heard().Heard()[0].file, "line.wav");
    engine().StepSeconds(0.6);
    EXPECT_EQ(takenBack, given);
    using T = engine::AudioCallbackType;
    // The sound is asked for before the event reports Started, and is given back only after
    // Stopped, so its owner may let it go at DestroyProgrammerSound. Destroyed comes last.
    EXPECT_EQ(seen, (std::vector<T>{T::CreateProgrammerSound, T::Started, T::Stopped, T::DestroyProgrammerSound, T::Destroyed}));
    EXPECT_EQ(audio().LiveInstanceCount(), 0u);
    voice->Start();
    Step();
    EXPECT_FALSE(voice->IsPlaying()) << "a destroyed instance stays stopped";
    EXPECT_EQ(heard().Heard().size(), 1u);
}

// The voice-over keeps its live voices in a list that the main thread and the audio thread's
// callback share under one lock; the callback lets the finished voice go and stops every voice
// still playing, as a new line does.
TEST_F(AudioModel, CallbacksFromTheAudioThreadMayStopInstancesUnderTheirOwnLock) {
    audio().UseCallbackThread(true);
    std::mutex voicesLock;
    std::vector<std::shared_ptr<engine::AudioEventInstance>> voices;
    std::atomic<int> offThread{0};
    const auto mainThread = std::this_thread::get_id();
    const auto callback = [&](engine::AudioCallbackType, engine::AudioEventInstance& finished,
                              engine::ProgrammerSoundParameters*) {
        // The counter is atomic because it is raised before the lock is taken. It proves that
        // callbacks really ran on another thread, without which the test would show nothing about
        // locking.
        if (std::this_thread::get_id() != mainThread) ++offThread;
        // Both threads call into the audio system while holding this lock. If the system ran
        // callbacks under a lock of its own that those calls also need, the two threads could take
        // the locks in opposite order and wait for each other forever.
        std::lock_guard lock(voicesLock);
        std::erase_if(voices, [&](const auto& v) {
            if (v.get() == &finished) return true;
            // A voice in any other state stays listed until its own Stopped callback removes it by
            // the comparison above.
            if (v->GetPlaybackState() != engine::PlaybackState::Playing) return false;
            // std::mutex cannot be locked twice by one thread, so this works only as long as Stop
            // does not run the stopped voice's callback inside the call. That callback comes later
            // and finds its voice already off the list.
            v->Stop();
            return true;
        });
    };
    for (int line = 0; line < 20; ++line) {
        {
            std::lock_guard lock(voicesLock);
            auto voice = audio().CreateInstance("event:/Click");
            // The mask lets only Stopped through, so the callback may take its instance to be
            // finished without looking at the type.
            voice->SetCallback(callback, static_cast<unsigned>(engine::AudioCallbackType::Stopped));
            voice->Start();
            voice->Release();
            voices.push_back(voice);
        }
        // Every third line waits 20 frames, a third of a second, so its 0.25 s click ends by
        // itself; the others wait one frame, so clicks overlap and callbacks find further voices
        // to stop.
        Step(line % 3 == 0 ? 20 : 1);
    }
    // Half a second outlasts the last click. The callbacks flushed next may themselves stop
    // voices, so a second step and flush follow to see those through as well.
    engine().StepSeconds(0.5);
    audio().FlushCallbacks();
    engine().StepSeconds(0.1);
    audio().FlushCallbacks();
    EXPECT_GT(offThread.load(), 0);
    // The callback thread is still in use at this point, so even the final look at the list takes
    // the lock.
    std::lock_guard lock(voicesLock);
    EXPECT_TRUE(voices.empty());
    EXPECT_EQ(heard().Playing().size(), 0u);
}

TEST_F(AudioModel, SoundFileLengthsComeFromTheirHeaders) {
    content().Write("sounds/broken.wav", "RIFF\x10\0\0\0WAVEdata");
    // The extension alone does not make a sound file: the content has to have a readable header.
    // Length returns an empty optional for such a file and also for one that does not exist.
    content().Write("sounds/text.ogg", "not a sound");
    EXPECT_NEAR(*engine::SoundFile::Length(content().path() / "sounds/line.wav"), 0.5, 1e-9);
    EXPECT_NEAR(*engine::SoundFile::Length(CASEBOOK_SOURCE_CONTENT "/sounds/logo_splash.ogg"), 2.0, 0.05);
    EXPECT_FALSE(engine::SoundFile::Length(content().path() / "sounds/broken.wav"));
    EXPECT_FALSE(engine::SoundFile::Length(content().path() / "sounds/text.ogg"));
    EXPECT_FALSE(engine::SoundFile::Length(content().path() / "sounds/none.wav"));
    engine::LogCapture log;
    // The audio system turns the missing length into a null sound and a log line. Only the start
    // of the message is checked, as the path of the temporary folder follows it.
    EXPECT_FALSE(audio().CreateSound("sounds/none.wav"));
    EXPECT_TRUE(log.Contains("cannot read sound file: "));
}

TEST_F(AudioModel, UnknownBanksAndEventsAreLoggedAndGiveNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(audio().LoadBank("Velt2_Missing"));
    // The bank Test is loaded here, so this covers an event that no loaded bank holds, not the
    // case of having no bank at all.
    EXPECT_EQ(audio().CreateInstance("event:/Logo"), nullptr);
    EXPECT_TRUE(log.Contains("audio bank not found: Velt2_Missing"));
    EXPECT_TRUE(log.Contains("audio event not found: event:/Logo"));
}

// Records are indexed at the first load, so this table's files are all written before it.
class AudioTableFolder : public testsupport::EngineFixture {
protected:
    engine::AudioSystem& audio() { return engine().Get<engine::AudioSystem>(); }
};

TEST_F(AudioTableFolder, KeysItsRecordingsByFileName) {
    // Four bytes are no playable recording, but the table builds its keys from file names, so the
    // name without its extension is enough to be found.
    content().Write("voice/ACT1_camp_DUC_01.ogg", "OggS");
    content().Write("voice/ACT1_hello.wav", Wav(0.25));
    content().Write("voice/notes.txt", "not a recording");
    // The key ACT1_hello comes both from the folder and from this written entry, with different
    // files, so the lookup below shows which of the two is used.
    content().Write("resources/Audio/Folder.json", R"({"type": "AudioTable", "fields": {"folder": "voice",
        "entries": [{"key": "ACT1_hello", "file": "sounds/camp.wav"}]}})");
    content().Write("resources/Audio/Lost.json", R"({"type": "AudioTable", "fields": {"folder": "gone"}})");
    content().Write("resources/Audio/WithFolder.json", R"({"type": "AudioBank", "fields": {"table": "Folder"}})");
    content().Write("resources/Audio/WithLostFolder.json", R"({"type": "AudioBank", "fields": {"table": "Lost"}})");
    engine::LogCapture log;
    ASSERT_TRUE(audio().LoadBank("WithFolder"));
    EXPECT_EQ(audio().LookupAudioTable("ACT1_camp_DUC_01")->file, "voice/ACT1_camp_DUC_01.ogg");
    EXPECT_EQ(audio().LookupAudioTable("ACT1_hello")->file, "sounds/camp.wav") << "an entry written out wins";
    // The text file lies in the same folder, but its extension is not that of a recording, so it
    // gets no key.
    EXPECT_FALSE(audio().LookupAudioTable("notes"));
    // A missing folder is logged and leaves the table without recordings; it does not make the
    // bank fail to load.
    EXPECT_TRUE(audio().LoadBank("WithLostFolder"));
    EXPECT_TRUE(log.Contains("audio table Lost: no recordings in "));
}

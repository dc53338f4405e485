// The video player on the demo's real clips: frames decoded into the target texture on the
// frame clock (real time), the clip's soundtrack heard beside them, the end of a clip, and
// damaged or missing clips (and soundtracks) skipped as ended (or silent).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Process.h"

namespace {

// The studio logo: 4 s at 30 frames a second on a dark background; the lamp rises over the
// first 2 s and the studio's name fades in from 1 s.
constexpr const char* kLogoClip = "StudioLogoVideo";
// Background and lamp lie far apart in red (27 and 242), so the tolerance of ExpectColour cannot
// take one for the other.
constexpr glm::u8vec4 kBackground{0x1B, 0x1F, 0x27, 0xFF};
constexpr glm::u8vec4 kLamp{0xF2, 0xC1, 0x4E, 0xFF};

// Compares red, green and blue only; alpha is ignored. Each channel may be off by 12, so an
// expected 27 accepts 15 to 39, which leaves room for the small shifts of video compression.
void ExpectColour(glm::u8vec4 actual, glm::u8vec4 expected, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 12) << what << ", channel " << i;
}

// Runs on the real content directory, so clips load by their resource names. The texture is a
// member and is therefore made after the base class has set up the engine. Its clear colour is
// pure red, unlike the clip's dark background, so a pixel tells whether a frame has been written
// yet.
class Video : public testsupport::EngineFixture {
protected:
    Video() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {}
    // Only sets the player up: the test calls Prepare or Play itself. The player belongs to its
    // GameObject, and the texture is shared between it and the fixture.
    engine::VideoPlayer& Player(const std::string& clip) {
        auto* player = engine::GameObject::Create("Video")->AddComponent<engine::VideoPlayer>();
        player->clip = engine::Resources::Load<engine::VideoClip>(clip);
        player->targetTexture = texture;
        return *player;
    }
    std::shared_ptr<engine::RenderTexture> texture =
        std::make_shared<engine::RenderTexture>(glm::ivec2(1280, 720), engine::Color{1, 0, 0, 0});
};

}  // namespace

TEST_F(Video, PreparingShowsTheFirstFrameByTheNextFrame) {
    engine::VideoPlayer& player = Player(kLogoClip);
    player.Prepare();
    // Prepare does its work by the next frame, so right after the call the player is not ready and
    // the texture is untouched. Play, in the next test, has frame 0 in the texture at once.
    EXPECT_FALSE(player.IsPrepared());
    ExpectColour(texture->PixelAt(10, 10), {255, 0, 0, 0}, "the clear colour before anything is decoded");
    Step();
    EXPECT_TRUE(player.IsPrepared());
    EXPECT_FALSE(player.IsPlaying());
    ExpectColour(texture->PixelAt(10, 10), kBackground, "the clip's first frame");
}

TEST_F(Video, PlaysItsFramesOnRealTimeIntoTheTextureAndEnds) {
    engine::VideoPlayer& player = Player(kLogoClip);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.frame(), 0);
    EXPECT_FLOAT_EQ(player.frameRate(), 30.0f);
    ExpectColour(texture->PixelAt(640, 330), kBackground, "the lamp has not risen yet");

    engine::Time::setTimeScale(0.0f);  // paused: the video plays on
    engine().StepSeconds(2.5);
    // 2.5 s at 30 frames a second is frame 75, give or take one.
    EXPECT_NEAR(static_cast<double>(player.frame()), 75.0, 1.0);
    ExpectColour(texture->PixelAt(640, 330), kLamp, "the lamp has risen");

    // 3.95 s in total, just short of the clip's 4 s; the next 0.1 s takes it past the end.
    engine().StepSeconds(1.45);
    EXPECT_TRUE(player.IsPlaying()) << "the last frame has not had its time yet";
    engine().StepSeconds(0.1);
    EXPECT_FALSE(player.IsPlaying());
    // The frame index outlives the end, but the frame rate falls to 0, so the two tell different
    // things about an ended clip.
    EXPECT_EQ(player.frame(), 119) << "it ends on its last frame";
    EXPECT_EQ(player.frameRate(), 0.0f);
    ExpectColour(texture->PixelAt(640, 330), kLamp, "the texture keeps the last frame");

    player.Play();
    EXPECT_EQ(player.frame(), 0) << "played again, it starts from the beginning";
    ExpectColour(texture->PixelAt(640, 330), kBackground, "the first frame again");
}

TEST_F(Video, StoppingEndsAtOnceAndTheTextureCanBeDropped) {
    engine::VideoPlayer& player = Player(kLogoClip);
    player.Play();
    engine().StepSeconds(0.5);
    // Drops the player's reference only; the fixture still holds the texture.
    player.targetTexture.reset();
    engine().StepSeconds(0.5);
    EXPECT_NEAR(static_cast<double>(player.frame()), 30.0, 1.0) << "without a texture the clip still runs";
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    // Stop also gives up the prepared state, not just the playing.
    EXPECT_FALSE(player.IsPrepared());
}

namespace {

const engine::RecordingAudioBackend& Heard() { return *engine::Engine::Current().Get<engine::AudioSystem>().Recording(); }

// The soundtrack as heard: the voice of the clip's sound, or none.
const engine::HeardVoice* Soundtrack(const std::string& clip) {
    // Voices that have ended stay in the list and the first match wins, so after a replay this
    // still finds the first run's voice. Tests that play a clip twice look at the last voice
    // instead.
    for (const engine::HeardVoice& voice : Heard().Heard())
        if (voice.event == "sound:/" + clip) return &voice;
    return nullptr;
}

}  // namespace

TEST_F(Video, TheClipsSoundIsHeardFromPlayOnTheFrameClockUntilItEnds) {
    engine::VideoPlayer& player = Player(kLogoClip);
    player.Prepare();
    Step();
    EXPECT_FALSE(Soundtrack(kLogoClip)) << "prepared, not yet heard";
    // Taken from the unscaled clock before Play, since the sound has to start within one frame of
    // this moment.
    const double playedAt = engine().clock().unscaledTime;
    player.Play();
    Step();
    const engine::HeardVoice* sound = Soundtrack(kLogoClip);
    ASSERT_TRUE(sound) << "the clip's sound starts with its first frame";
    EXPECT_NEAR(sound->startTime, playedAt, 1.0 / 60 + 1e-9);
    EXPECT_NEAR(sound->sampleLength, 4.0, 0.05) << "the whole soundtrack, decoded";

    engine::Time::setTimeScale(0.0f);  // paused: picture and sound play on together
    // One frame and 3 s in, the sound is still running; 1.2 s more brings it to about 4.2 s, past
    // its 4 s.
    engine().StepSeconds(3.0);
    EXPECT_TRUE(Soundtrack(kLogoClip)->IsPlaying());
    engine().StepSeconds(1.2);
    EXPECT_FALSE(player.IsPlaying());
    // An ASSERT, because the stop time read next means something only for a voice that has
    // stopped.
    ASSERT_FALSE(Soundtrack(kLogoClip)->IsPlaying());
    EXPECT_NEAR(Soundtrack(kLogoClip)->stopTime - sound->startTime, 4.0, 0.05) << "it ran for the clip's length";
}

TEST_F(Video, StoppingOrDisablingThePlayerSilencesTheClip) {
    engine::VideoPlayer& player = Player(kLogoClip);
    player.Play();
    engine().StepSeconds(0.5);
    player.Stop();
    // The last voice is the newest, the one this Play started.
    EXPECT_FALSE(Heard().Heard().back().IsPlaying());

    player.Play();
    engine().StepSeconds(0.5);
    // Stopped voices are kept, so the size counts how often the sound was started.
    ASSERT_EQ(Heard().Heard().size(), 2u) << "played again, the sound starts again";
    EXPECT_TRUE(Heard().Heard().back().IsPlaying());
    player.gameObject()->SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(Heard().Heard().back().IsPlaying());
}

namespace {

// Binary mode keeps every byte as it is. A file that cannot be opened gives an empty string, which
// callers catch by checking the size or searching for expected bytes.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One way to damage a clip and what the player should make of it. A null `logged` marks clips that
// may start playing, for which only the end is checked. `make` is a plain function pointer, so its
// lambdas cannot capture anything.
struct DamagedClip {
    // Names the clip file, its resource record and the game object alike, so it has to be unique
    // in the table.
    const char* name;
    // What the clip file holds, made from the real logo clip's bytes; none: no file at all.
    std::string (*make)(const std::string& logo);
    // The log line that tells of it.
    const char* logged;
};

const DamagedClip kDamagedClips[] = {
    {"missing", nullptr, "cannot be played, skipped: cannot open"},
    {"empty", [](const std::string&) { return std::string(); }, "cannot be played, skipped"},
    {"not_a_clip", [](const std::string&) { return std::string(5000, '\x5A'); }, "cannot be played, skipped"},
    {"header_overwritten",
     [](const std::string& logo) { return std::string(256, '\x00') + logo.substr(256); }, "cannot be played, skipped"},
    {"cut_short", [](const std::string& logo) { return logo.substr(0, logo.size() / 3); }, nullptr},
    {"scrambled_inside",
     [](const std::string& logo) {
         std::string bytes = logo;
         // Every seventh byte of the middle half is overwritten, which leaves the start of the
         // file readable. The value is the low byte of i * 31 (1000 gives 31000, so 24), so each
         // run makes the same damage.
         for (std::size_t i = bytes.size() / 4; i < bytes.size() * 3 / 4; i += 7) bytes[i] = static_cast<char>(i * 31);
         return bytes;
     },
     nullptr},
};

// Unlike Video, it does not run on the real content directory: these tests write their own clips
// and records through content().
class DamagedVideo : public testsupport::EngineFixture {};

}  // namespace

TEST_F(DamagedVideo, IsLoggedAndSkippedAsIfItHadEnded) {
    const std::string logo = Bytes(std::filesystem::path(CASEBOOK_SOURCE_CONTENT) / "video/studio_logo.mkv");
    ASSERT_GT(logo.size(), 4000u) << "the demo's clips are made at build time";
    // All files first: the records are indexed at the first load.
    for (const DamagedClip& c : kDamagedClips) {
        const std::string file = std::string("video/") + c.name + ".mkv";
        // A missing clip gets no file but still gets its record below, so the load succeeds and
        // the failure is left to the player.
        if (c.make) content().Write(file, c.make(logo));
        content().Write(std::string("resources/Video/") + c.name + ".json",
                        R"({"type": "VideoClip", "fields": {"file": ")" + file + R"("}})");
    }
    for (const DamagedClip& c : kDamagedClips) {
        SCOPED_TRACE(c.name);
        auto texture = std::make_shared<engine::RenderTexture>(glm::ivec2(64, 36), engine::Color::Black());
        auto* player = engine::GameObject::Create(c.name)->AddComponent<engine::VideoPlayer>();
        player->clip = engine::Resources::Load<engine::VideoClip>(c.name);
        ASSERT_NE(player->clip, nullptr);
        player->targetTexture = texture;

        // Made anew for each clip, after its load, so the count covers only what this player logs.
        engine::LogCapture log;
        player->Prepare();
        // Gives the prepare its frame to fail in, so the Play after it meets a clip already known
        // to be bad.
        Step();
        player->Play();
        if (c.logged) {
            EXPECT_FALSE(player->IsPlaying()) << "skipped at once";
            EXPECT_EQ(log.Count(c.logged), 1) << "logged once, for the prepare, not again for the play";
        }
        // Just over the 4 s of the whole logo, so a clip that can be partly played has had time to
        // run out too.
        engine().StepSeconds(4.1);
        EXPECT_FALSE(player->IsPlaying()) << "a damaged clip ends no later than the whole clip would";
        EXPECT_EQ(player->frameRate(), 0.0f);
        // Removes this player before the next clip is tried.
        engine::GameObject::Destroy(player->gameObject());
        Step();
    }
}

TEST_F(DamagedVideo, APlayerWithoutAClipIsLoggedAndNeverPlays) {
    auto* player = engine::GameObject::Create("Video")->AddComponent<engine::VideoPlayer>();
    engine::LogCapture log;
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
    // With no clip to name, the line says (none) and gives the game object's name, Video.
    EXPECT_TRUE(log.Contains("video clip (none) on Video cannot be played, skipped: no clip"));
}

// A clip whose sound is missing or damaged shows its pictures in silence, with one log line.
TEST_F(DamagedVideo, AClipWithoutASoundTrackOrWithADamagedOnePlaysSilent) {
    const std::filesystem::path logo = std::filesystem::path(CASEBOOK_SOURCE_CONTENT) / "video/studio_logo.mkv";
    // The soundtrack's Vorbis headers (in the track's codec data) overwritten: no sound can be decoded.
    std::string damaged = Bytes(logo);
    // Vorbis headers begin with a type byte and the word vorbis: 1 is the identification header, 5
    // the setup header. A decoder needs both.
    for (const char* header : {"\x01vorbis", "\x05vorbis"}) {
        // The length of 7 is the type byte and the six letters.
        const std::size_t at = damaged.find(std::string(header, 7));
        ASSERT_NE(at, std::string::npos) << "the clip has a Vorbis soundtrack";
        // Skips the type byte and puts six characters in place of six, so the file keeps its
        // length and the positions after it still hold.
        damaged.replace(at + 1, 6, "vorbiX");
    }
    content().Write("video/damaged_sound.mkv", damaged);
    // -an leaves the sound out and -c:v copy takes the pictures over without encoding them again,
    // so only the soundtrack differs from the logo. The test needs ffmpeg on the machine.
    const testsupport::CommandOutcome remux = testsupport::RunCommand(
        "ffmpeg -hide_banner -loglevel error -y -i " + testsupport::ShellQuote(logo.string()) + " -an -c:v copy " +
            testsupport::ShellQuote((content().path() / "video/no_sound.mkv").string()),
        true);
    ASSERT_EQ(remux.exitCode, 0) << remux.output;
    const struct {
        const char* name;
        const char* logged;
    } cases[] = {{"damaged_sound", "plays silent: cannot decode its sound"}, {"no_sound", "plays silent: no audio stream"}};
    for (const auto& c : cases)
        content().Write(std::string("resources/Video/") + c.name + ".json",
                        std::string(R"({"type": "VideoClip", "fields": {"file": "video/)") + c.name + R"(.mkv"}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* player = engine::GameObject::Create(c.name)->AddComponent<engine::VideoPlayer>();
        player->clip = engine::Resources::Load<engine::VideoClip>(c.name);
        engine::LogCapture log;
        player->Play();
        // Stopping and playing again starts the clip afresh, which must not log the silent sound a
        // second time.
        player->Stop();
        player->Play();
        EXPECT_EQ(log.Count(std::string("video clip ") + c.name + " " + c.logged), 1) << "logged once";
        engine().StepSeconds(3.0);
        EXPECT_TRUE(player->IsPlaying()) << "the pictures play on";
        // 3 s at 30 frames a second is frame 90, less one for rounding. No target texture is set,
        // and the frames count on without it.
        EXPECT_GE(player->frame(), 89);
        // No voice may exist for the clip at all, not even one that has ended.
        EXPECT_FALSE(Soundtrack(c.name));
    }
}

// The silent audio model: banks, events on real time, buses and the record of calls.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/ResourceDatabase.h"
#include "tests/support/EngineFixture.h"

namespace {

// The bank is written in the constructor so that it is on disk before a test body makes its first
// load; each test then decides whether to load it.
class AudioAndVideo : public testsupport::EngineFixture {
protected:
    AudioAndVideo() {
        // Neither event names a sound file, so Logo ends by its stated length of 0.5 s, while
        // Music loops and has no end of its own.
        content().Write("resources/Audio/Logo.json", R"({"type": "AudioBank", "fields": {"events": [
            {"path": "event:/Logo", "length": 0.5},
            {"path": "event:/Music", "loop": true}]}})");
    }
    engine::AudioSystem& audio() { return engine().Get<engine::AudioSystem>(); }
};

}  // namespace

TEST_F(AudioAndVideo, EventsOfALoadedBankPlayOnRealTimeAndAreRecorded) {
    EXPECT_TRUE(audio().LoadBank("Logo"));
    auto logo = audio().CreateInstance("event:/Logo");
    auto music = audio().CreateInstance("event:/Music");
    ASSERT_TRUE(logo && music);
    logo->Start();
    music->Start();
    engine::Time::setTimeScale(0.0f);  // paused: sounds play on
    // 0.6 s is past Logo's 0.5 s. With the time scale at 0 no scaled time passes, so Logo can end
    // here only if events count real time.
    engine().StepSeconds(0.6);
    EXPECT_FALSE(logo->isPlaying());
    EXPECT_TRUE(music->isPlaying()) << "a looping event plays until stopped";
    music->Stop();
    EXPECT_EQ(music->playbackState(), engine::PlaybackState::Stopped);
    // The record lists events in the order they were started and keeps them after they have
    // stopped.
    EXPECT_EQ(audio().StartedPaths(), (std::vector<std::string>{"event:/Logo", "event:/Music"}));
}

TEST_F(AudioAndVideo, UnknownBanksAndEventsAreLoggedAndGiveNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(audio().LoadBank("Velt2_Missing"));
    // The constructor did write a bank holding this event, so the null shows that a bank on disk
    // gives no events until LoadBank has been called for it.
    EXPECT_EQ(audio().CreateInstance("event:/Logo"), nullptr) << "its bank is not loaded";
    EXPECT_TRUE(log.Contains("audio bank not found: Velt2_Missing"));
    EXPECT_TRUE(log.Contains("audio event not found: event:/Logo"));
}

TEST_F(AudioAndVideo, BusVolumesAndGlobalParametersKeepTheirValues) {
    // A bus that nobody has set reads as full volume, 1.0, not as 0 or an error.
    EXPECT_EQ(audio().GetBusVolume("bus:/Music"), 1.0f);
    audio().SetBusVolume("bus:/Music", 0.4f);
    audio().SetGlobalParameter("MusicType", 3.0f);
    EXPECT_EQ(audio().GetBusVolume("bus:/Music"), 0.4f);
    EXPECT_EQ(audio().GetGlobalParameter("MusicType"), 3.0f);
}

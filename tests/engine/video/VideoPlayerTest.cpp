// The video player: clips counting frames on the frame clock.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/EngineFixture.h"

namespace {

class Video : public testsupport::EngineFixture {
protected:
    Video() {
        content().Write("resources/Video/LogoClip.json",
                        R"({"type": "VideoClip", "fields": {"frameCount": 30, "frameRate": 30}})");
    }
};

}  // namespace

TEST_F(Video, AVideoCountsItsFramesOnRealTimeAndEnds) {
    auto* player = engine::GameObject::Create("Video")->AddComponent<engine::VideoPlayer>();
    player->clip = engine::Resources::Load<engine::VideoClip>("LogoClip");
    player->Prepare();
    EXPECT_FALSE(player->IsPrepared());
    Step();
    EXPECT_TRUE(player->IsPrepared());
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->frameRate(), 30.0f);
    engine::Time::setTimeScale(0.0f);
    engine().StepSeconds(0.5);
    EXPECT_NEAR(static_cast<double>(player->frame()), 15.0, 1.0);
    engine().StepSeconds(0.6);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->frameRate(), 0.0f);
}

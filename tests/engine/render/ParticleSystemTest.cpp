// A burst drawn headless: its flecks show while it plays, fade as it goes and are gone when it
// ends; paused, it stands still.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "tests/support/EngineFixture.h"

namespace {

class Burst : public testsupport::EngineFixture {
protected:
    Burst() {
        auto backend = std::make_unique<engine::SoftwareBackend>();
        // The raw pointer is taken before the move: the render system then owns the backend, and
        // software_ only borrows it.
        software_ = backend.get();
        engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));
        // One fleck without spread sits at the origin, where the camera looks. Over the black
        // background, the red of the middle pixel therefore measures how opaque the fleck is.
        LoadScene("Burst", R"({"objects": [
          {"name": "Camera", "tag": "MainCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
           "components": [{"type": "Camera", "fields": {"orthographicSize": 5.0, "backgroundColor": [0, 0, 0, 1]}}]},
          {"name": "Puff", "components": [{"type": "ParticleSystem", "fields": {
             "duration": 1.0, "count": 1, "spread": 0.0, "size": 2.0, "color": [1, 0, 0, 1]}}]}]})");
        burst_ = engine::GameObject::Find("Puff")->GetComponent<engine::ParticleSystem>();
    }
    int RedInTheMiddle() const { return software_->PixelAt(960, 540).x; }

    engine::SoftwareBackend* software_ = nullptr;
    engine::ParticleSystem* burst_ = nullptr;
};

}  // namespace

TEST_F(Burst, ItsFlecksFadeWhileItPlaysAndAreGoneWhenItEnds) {
    Step();
    EXPECT_EQ(RedInTheMiddle(), 0) << "not played yet";
    burst_->Play();
    Step();
    EXPECT_GT(RedInTheMiddle(), 240);
    engine().StepSeconds(0.5);
    // The tolerance leaves room for the frame already played: with a linear fade, 31/60 s of a 1 s
    // burst leaves about 123 of 255.
    EXPECT_NEAR(RedInTheMiddle(), 128, 12) << "half way, half faded";
    engine::Time::setTimeScale(0.0f);
    engine().StepSeconds(1.0);
    EXPECT_TRUE(burst_->IsPlaying()) << "paused, it stands still";
    engine::Time::setTimeScale(1.0f);
    // Together with the 31 frames played before the pause this passes the 1 s duration, at about
    // 1.07 s.
    engine().StepSeconds(0.55);
    EXPECT_FALSE(burst_->IsPlaying());
    EXPECT_EQ(RedInTheMiddle(), 0);
}

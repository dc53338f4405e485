// The studio splash on the demo content, drawn headless: the logo clip's real frames reach the
// screen through the splash's render texture, and they change as the clip plays.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/EngineFixture.h"

namespace {

class SplashVideo : public testsupport::EngineFixture {
protected:
    SplashVideo() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {
        auto backend = std::make_unique<engine::SoftwareBackend>();
        software_ = backend.get();
        engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));
    }
    template <class Done>
    bool StepUntil(Done done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
        return done();
    }
    // The splash shows the 1280 x 720 clip in the middle of the 1920 x 1080 screen, zoomed slowly
    // from 1 to 1.1: a point of the clip (from its top left) on the screen (from the bottom left),
    // close enough for the first few seconds.
    static glm::ivec2 OnScreen(int x, int y) {
        return {960 + (x - 640), 1080 - 540 - static_cast<int>((y - 360) * 1.02)};
    }
    engine::SoftwareBackend* software_;
};

void ExpectColour(glm::u8vec4 actual, glm::u8vec4 expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 14) << what << ", channel " << i;
}

}  // namespace

TEST_F(SplashVideo, TheLogoClipsFramesChangeOnScreen) {
    engine::SceneManager::LoadSceneAsync("Scene_Boot");
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("LogoVideo") != nullptr; }, 5));
    auto* player = engine::GameObject::Find("LogoVideo")->GetComponent<engine::VideoPlayer>();
    ASSERT_TRUE(StepUntil([&] { return player->IsPlaying(); }, 2)) << "the splash plays its clip at 1 s";

    // One second into the clip the lamp is still low and the studio's name not yet shown.
    ASSERT_TRUE(StepUntil([&] { return player->frame() >= 30; }, 2));
    const std::filesystem::path shots = content().path();
    EXPECT_TRUE(software_->SaveScreenshot(shots / "splash_early.png"));
    const glm::ivec2 aboveTheLamp = OnScreen(640, 330);
    ExpectColour(software_->PixelAt(aboveTheLamp.x, aboveTheLamp.y), {0x1B, 0x1F, 0x27, 255}, "the dark backdrop");

    // Later the lamp has risen into that place.
    ASSERT_TRUE(StepUntil([&] { return player->frame() >= 75; }, 2));
    EXPECT_TRUE(software_->SaveScreenshot(shots / "splash_late.png"));
    ExpectColour(software_->PixelAt(aboveTheLamp.x, aboveTheLamp.y), {0xF2, 0xC1, 0x4E, 255}, "the lamp");
    EXPECT_GT(std::filesystem::file_size(shots / "splash_late.png"), 0u);
}

// The pause menu as the player sees it: the real services scene and the reception, the Start key
// pressed through the input layer, the menu slid in over the dimmed area; the headless picture is
// written to build/<preset>/test-screenshots/PauseMenu_TestMovementArea.png.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/DeviceEvents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "game/Utility/TimeService.h"
#include "tests/support/ServicesFixture.h"
#include "tests/support/Png.h"

namespace {

class PauseMenuOverArea : public menusvc::ServicesFixture {
protected:
    /// Draws the frames from now on, for a picture.
    engine::SoftwareBackend& DrawHeadless() {
        auto backend = std::make_unique<engine::SoftwareBackend>();
        engine::SoftwareBackend& software = *backend;
        engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));
        return software;
    }
    void TapAt(glm::vec2 at) {
        for (auto kind : {engine::DeviceEventKind::PointerMove, engine::DeviceEventKind::PointerDown, engine::DeviceEventKind::PointerUp}) {
            engine().devices().Push({kind, at.x, at.y, "", 0});
            Step();
        }
    }
};

TEST_F(PauseMenuOverArea, StartShowsThePauseMenuOverTheDimmedArea) {
    ASSERT_TRUE(EnterArea("TestMovementArea"));
    StepSeconds(1.0);
    engine::SoftwareBackend& software = DrawHeadless();

    PressKey("escape");
    StepSeconds(0.8);
    ASSERT_TRUE(PauseMenuShows());
    ASSERT_TRUE(game::TimeService::_paused);
    const auto picture = testsupport::SaveTestScreenshot(software, "PauseMenu_TestMovementArea");
    ASSERT_TRUE(picture);
    EXPECT_GT(testsupport::CountPixelsNear(*picture, {0xF3, 0xE6, 0xC8}), 100000) << "the cream panel in the middle";
    EXPECT_GT(testsupport::CountPixelsNear(*picture, {0x3F, 0xA7, 0x96}), 10000) << "the turquoise title tab";
}

// The pause menu's Settings entry: the pause menu makes way for the settings screen, the game stays
// paused, and Back brings the pause menu back.
TEST_F(PauseMenuOverArea, SettingsOpenFromThePauseMenuAndBackReturnsToIt) {
    ASSERT_TRUE(EnterArea("TestMovementArea"));
    StepSeconds(1.0);
    engine::SoftwareBackend& software = DrawHeadless();
    PressKey("escape");
    StepSeconds(0.8);
    ASSERT_TRUE(PauseMenuShows());

    TapAt({960, 185});
    StepSeconds(0.8);
    game::MenuInput* settings = Service().settingsMenu;
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->baseObject->activeInHierarchy());
    EXPECT_FALSE(PauseMenu().baseObject->activeInHierarchy()) << "the pause menu makes way";
    EXPECT_TRUE(game::TimeService::_paused);
    ASSERT_TRUE(testsupport::SaveTestScreenshot(software, "Settings_FromPauseMenu"));

    TapAt({960, 115});
    StepSeconds(1.0);
    EXPECT_FALSE(settings->baseObject->activeInHierarchy());
    EXPECT_TRUE(PauseMenuShows()) << "back to the pause menu";
    EXPECT_TRUE(game::TimeService::_paused) << "still paused";
}

}  // namespace

// The pause menu as the player sees it: the real services scene and the reception, the Start key
// pressed through the input layer, the menu slid in over the dimmed area; the headless picture is
// written to build/<preset>/test-screenshots/PauseMenu_TestMovementArea.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "game/Utility/TimeService.h"
#include "tests/support/ServicesFixture.h"
#include "tests/support/Png.h"

namespace {

class PauseMenuOverArea : public menusvc::ServicesFixture {};

int CountPixelsNear(const engine::Bitmap& picture, glm::ivec3 colour, int tolerance = 20) {
    int count = 0;
    for (int y = 0; y < picture.size.y; ++y)
        for (int x = 0; x < picture.size.x; ++x) {
            const glm::ivec3 p = glm::ivec3(testsupport::PixelOf(picture, x, y));
            count += glm::all(glm::lessThan(glm::abs(p - colour), glm::ivec3(tolerance)));
        }
    return count;
}

TEST_F(PauseMenuOverArea, StartShowsThePauseMenuOverTheDimmedArea) {
    ASSERT_TRUE(EnterArea("TestMovementArea"));
    StepSeconds(1.0);
    auto backend = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& software = *backend;
    engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));

    PressKey("escape");
    StepSeconds(0.8);
    ASSERT_TRUE(PauseMenuShows());
    ASSERT_TRUE(game::TimeService::_paused);
    const std::filesystem::path folder = std::filesystem::path(CASEBOOK_BINARY_DIR) / "test-screenshots";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "PauseMenu_TestMovementArea.png";
    ASSERT_TRUE(software.SaveScreenshot(file));
    const auto picture = testsupport::ReadPng(file);
    ASSERT_TRUE(picture);
    EXPECT_GT(CountPixelsNear(*picture, {0xF3, 0xE6, 0xC8}), 100000) << "the cream panel in the middle";
    EXPECT_GT(CountPixelsNear(*picture, {0x3F, 0xA7, 0x96}), 10000) << "the turquoise title tab";
}

}  // namespace

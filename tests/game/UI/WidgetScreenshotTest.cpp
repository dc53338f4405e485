// The confirmation as the player sees it over the walking ground of the demo case, drawn by the
// software renderer and written to build/<preset>/widget-screenshots: the dimmed scene, the card
// with its question, and the two answers, the one under the finger in its selected colour.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/SceneManager.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/UI/Scripts/PlayerMenu/ConfirmMenu.h"
#include "tests/game/UI/ServicesSceneFixture.h"

namespace {

constexpr const char* kRoot = "Services/ConfirmCanvas/Confirm";

class WidgetScreenshots : public uiwidgets::ServicesSceneFixture {
protected:
    void SetUp() override {
        auto backend = std::make_unique<engine::SoftwareBackend>();
        software = backend.get();
        engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));
        std::filesystem::create_directories(folder);
    }
    void EnterArea() {
        game::InstanceService::ChangeInstance(engine::Resources::Load<game::InstanceArea>("TestMovementArea"), glm::vec3(0.0f), -1,
                                              false, std::nullopt, false);
        for (int i = 0; i < 600 && game::InstanceService::LoadingScene; ++i) Step();
        Wait(1.0f);
        SwitchMap("UI");
    }
    static void ExpectColour(glm::u8vec4 pixel, int r, int g, int b, const char* what) {
        EXPECT_NEAR(pixel.x, r, 12) << what;
        EXPECT_NEAR(pixel.y, g, 12) << what;
        EXPECT_NEAR(pixel.z, b, 12) << what;
    }
    glm::u8vec4 PixelAt(glm::vec2 at) { return software->PixelAt(static_cast<int>(at.x), static_cast<int>(at.y)); }

    engine::SoftwareBackend* software = nullptr;
    std::filesystem::path folder = std::filesystem::path(CASEBOOK_BINARY_DIR) / "widget-screenshots";
};

TEST_F(WidgetScreenshots, TheConfirmationOverAnArea) {
    EnterArea();
    ASSERT_TRUE(engine::SceneManager::GetSceneByName("TestMovementArea"));
    const glm::vec2 ground(1500, 300);
    Step();
    const glm::u8vec4 sceneBefore = PixelAt(ground);

    auto* menu = At<game::ConfirmMenu>(kRoot);
    menu->gameObject()->SetActive(true);
    menu->Setup("SaveLoad.ConfirmSave", "SaveLoad.Yes", "SaveLoad.No");
    const glm::vec2 yes = MiddleOf(std::string(kRoot) + "/Panel/Yes");
    Down(yes.x, yes.y);  // the finger resting on the confirming answer
    Wait(0.5f);
    EXPECT_TRUE(software->SaveScreenshot(folder / "confirm-over-an-area.png"));

    const glm::u8vec4 dimmed = PixelAt(ground);
    EXPECT_LT(dimmed.x + dimmed.y + dimmed.z, sceneBefore.x + sceneBefore.y + sceneBefore.z) << "the scene is dimmed";
    const glm::u8vec4 card = PixelAt(MiddleOf(std::string(kRoot) + "/Panel") + glm::vec2(-480, 0));
    EXPECT_NEAR(card.x, 0xF6, 8) << "the card's paper";
    EXPECT_NEAR(card.y, 0xEE, 8);
    // The frame's paper #F6EEDC tinted by each answer's colour.
    ExpectColour(PixelAt(yes + glm::vec2(-110, 10)), 0x8F * 0xF6 / 255, 0xCB * 0xEE / 255, 0x9C * 0xDC / 255,
                 "the answer under the finger in its selected green");
    ExpectColour(PixelAt(MiddleOf(std::string(kRoot) + "/Panel/No") + glm::vec2(-110, 10)), 0xF3 * 0xF6 / 255,
                 0xD2 * 0xEE / 255, 0xC4 * 0xDC / 255, "the other answer in its resting red");
}

}  // namespace

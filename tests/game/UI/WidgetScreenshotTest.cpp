// The confirmation and the journal's top bar as the player sees them over the walking ground of
// the demo case, drawn by the software renderer and written to build/<preset>/widget-screenshots:
// the dimmed scene, the card with its question and the two answers (the one under the finger in
// its selected colour); the tabs with the chosen one raised over its neighbours.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/SceneManager.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/UI/Scripts/PlayerMenu/ConfirmMenu.h"
#include "game/UI/Scripts/PlayerMenu/TopBarMenu.h"
#include "tests/game/UI/ServicesSceneFixture.h"

namespace {

// Scene path of the confirmation; the panel and both answers are found by adding to it.
constexpr const char* kRoot = "Services/ConfirmCanvas/Confirm";

class WidgetScreenshots : public uiwidgets::ServicesSceneFixture {
protected:
    // The plain pointer is taken before ownership moves to the render system. It is valid only
    // while that system keeps this backend, so replacing the backend would leave the pixel reads
    // dangling.
    void SetUp() override {
        auto backend = std::make_unique<engine::SoftwareBackend>();
        software = backend.get();
        engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));
        // Makes missing parent folders too and accepts an existing one, so repeated runs work and
        // the screenshots have somewhere to go.
        std::filesystem::create_directories(folder);
    }
    void EnterArea() {
        game::InstanceService::ChangeInstance(engine::Resources::Load<game::InstanceArea>("TestMovementArea"), glm::vec3(0.0f), -1,
                                              false, std::nullopt, false);
        // Steps until loading ends, but at most 600 times, so a load that hangs cannot hang the
        // test. Running out is not reported here; the confirmation test checks for the scene
        // itself.
        for (int i = 0; i < 600 && game::InstanceService::LoadingScene; ++i) Step();
        Wait(1.0f);
        SwitchMap("UI");
    }
    // Allows 12 either way per channel, to absorb rounding and shading; alpha is not compared.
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
    // One fixed pixel, read before and after the menu opens. It has to lie outside the card, or
    // the comparison would measure paper and not the dimmed ground.
    const glm::vec2 ground(1500, 300);
    Step();
    const glm::u8vec4 sceneBefore = PixelAt(ground);

    auto* menu = At<game::ConfirmMenu>(kRoot);
    menu->gameObject()->SetActive(true);
    menu->Setup("SaveLoad.ConfirmSave", "SaveLoad.Yes", "SaveLoad.No");
    const glm::vec2 yes = MiddleOf(std::string(kRoot) + "/Panel/Yes");
    // There is no matching release, so the answer stays highlighted without being chosen and the
    // menu is still open for the picture.
    Down(yes.x, yes.y);  // the finger resting on the confirming answer
    Wait(0.5f);
    EXPECT_TRUE(software->SaveScreenshot(folder / "confirm-over-an-area.png"));

    const glm::u8vec4 dimmed = PixelAt(ground);
    // The byte channels widen to int when added, so the sums, up to 765, cannot wrap.
    EXPECT_LT(dimmed.x + dimmed.y + dimmed.z, sceneBefore.x + sceneBefore.y + sceneBefore.z) << "the scene is dimmed";
    // Read far left of the middle, clear of the question and the answers.
    const glm::u8vec4 card = PixelAt(MiddleOf(std::string(kRoot) + "/Panel") + glm::vec2(-480, 0));
    EXPECT_NEAR(card.x, 0xF6, 8) << "the card's paper";
    EXPECT_NEAR(card.y, 0xEE, 8);
    // The frame's paper #F6EEDC tinted by each answer's colour.
    ExpectColour(PixelAt(yes + glm::vec2(-110, 10)), 0x8F * 0xF6 / 255, 0xCB * 0xEE / 255, 0x9C * 0xDC / 255,
                 "the answer under the finger in its selected green");
    // The tint multiplies channel by channel: 0xF3 * 0xF6 / 255 is 234, and the whole colour is
    // (234, 196, 169). The selected green is (137, 189, 134), so the red channel tells the answers
    // apart; the green channels differ by less than the tolerance. The offset moves the sample off
    // the answer's text.
    ExpectColour(PixelAt(MiddleOf(std::string(kRoot) + "/Panel/No") + glm::vec2(-110, 10)), 0xF3 * 0xF6 / 255,
                 0xD2 * 0xEE / 255, 0xC4 * 0xDC / 255, "the other answer in its resting red");
}

/// A tab of the journal's bar with its localised title.
menutest::Json Tab(int i, const char* key) {
    const std::string name = "T" + std::to_string(i), at = "Canvas/Bar/" + name;
    // The title takes no raycasts, so a tap on the text reaches the tab beneath it.
    menutest::Json label = menutest::Element("Label", 0, 10, 300, 100,
                                             menutest::Json::array({{{"type", "RichText"}, {"fields", {{"fontSize", 40}, {"alignment", "Center"}, {"color", "#6B5B50FF"}, {"raycastTarget", false}}}},
                                                                    {{"type", "LocalizableTMPText"}, {"fields", {{"_key", key}, {"fontType", 3}}}}}));
    // Tabs are 300 wide and 310 apart. The chosen one grows to 1.15 times, 345 wide, which is more
    // than the gaps can hold, so the picture shows whether it is drawn over its neighbours.
    return menutest::Element(name, 380 + 310.0f * static_cast<float>(i), 930, 300, 130,
                             menutest::Json::array({{{"type", "Image"}, {"fields", {{"sprite", "UI/topbar_tab"}, {"type", "Sliced"}, {"color", "#CFC3A8FF"}}}},
                                                    {{"type", "TopBarButton"},
                                                     {"fields", {{"image", at}, {"baseObject", at}, {"text", at + "/Label"}, {"selectedColor", "#F2B552FF"},
                                                                 {"unselectedColor", "#CFC3A8FF"}, {"selectedTextColor", "#3A2E28FF"}, {"unselectedTextColor", "#6B5B50FF"}}}}}),
                             menutest::Json::array({label}));
}

/// An arrow button; turned half round about its bottom-left corner, it points left from x - 90.
menutest::Json Arrow(const char* name, float x, float turn) {
    // The turned arrow is placed 90 higher because turning about the bottom-left corner swings it
    // down by its own height: from 1045 it covers 955 to 1045, level with the unturned one.
    menutest::Json arrow = menutest::Element(name, x, turn == 0 ? 955 : 1045, 90, 90,
                                             menutest::Json::array({{{"type", "Image"}, {"fields", {{"sprite", "UI/topbar_arrow"}}}},
                                                                    {{"type", "BaseButton"}, {"fields", {{"image", std::string("Canvas/Bar/") + name}}}}}));
    arrow["rotation"] = {0, 0, turn};
    return arrow;
}

TEST_F(WidgetScreenshots, TheTopBarOverAnArea) {
    EnterArea();
    // The strip is listed first so that the tabs are drawn over it. The fourth tab runs from 1310
    // to 1610, just short of the right arrow at 1620.
    menutest::Json bar = menutest::Element(
        "Bar", 0, 0, 1920, 1080,
        menutest::Json::array({{{"type", "TopBarMenu"},
                                {"fields", {{"subMenuButtons", {"Canvas/Bar/T0", "Canvas/Bar/T1", "Canvas/Bar/T2", "Canvas/Bar/T3"}},
                                            {"leftButton", "Canvas/Bar/Left"}, {"rightButton", "Canvas/Bar/Right"}}}}}),
        menutest::Json::array({menutest::Element("Strip", 0, 920, 1920, 20, menutest::Json::array({{{"type", "Image"}, {"fields", {{"color", "#3A2E28FF"}}}}})),
                               Tab(0, "PlayerMenu.Deductions"), Tab(1, "PlayerMenu.Suspects"), Tab(2, "PlayerMenu.Inventory"), Tab(3, "PlayerMenu.Map"),
                               Arrow("Left", 350, 180), Arrow("Right", 1620, 0)}));
    LoadWidgets(menutest::Json::array({bar}));
    // Page 0 is chosen on loading, so tapping another tab shows that the highlight moves.
    TapOn("Canvas/Bar/T1");
    Wait(0.5f);
    EXPECT_TRUE(software->SaveScreenshot(folder / "top-bar-over-an-area.png"));
    ExpectColour(PixelAt(MiddleOf("Canvas/Bar/T1") + glm::vec2(-120, -20)), 0xF2 * 0xF6 / 255, 0xB5 * 0xEE / 255, 0x52 * 0xDC / 255,
                 "the chosen tab");
    // Read on the right side, away from the enlarged tab 1 that may cover the left edge. The
    // expected colour is (199, 182, 144) against (233, 168, 70) for the chosen tab, so blue
    // separates them most clearly.
    ExpectColour(PixelAt(MiddleOf("Canvas/Bar/T2") + glm::vec2(120, -20)), 0xCF * 0xF6 / 255, 0xC3 * 0xEE / 255, 0xA8 * 0xDC / 255,
                 "a tab not chosen");
}

}  // namespace

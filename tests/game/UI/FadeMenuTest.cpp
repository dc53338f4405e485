// The fading grid menu on a canvas beside the services scene: its fades on real time (so they run
// in a paused game), its buttons asleep until the fade-in ends, the turning flag, the navigation
// sound, and a turn on during the fade-out.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/UI/Scripts/PlayerMenu/FadeMenu.h"
#include "game/Utility/TimeService.h"
#include "tests/game/UI/ServicesSceneFixture.h"

namespace {

using menutest::Element;
using menutest::Json;

constexpr const char* kNavigate = "audio_ui_general_navigate";

class FadingMenu : public uiwidgets::ServicesSceneFixture {
protected:
    void SetUp() override {
        // Cell (1, 0) holds the first button again: the same entry reached by another way.
        Json rows = Json::array({{{"items", {"Canvas/Menu/A", "Canvas/Menu/A"}}}, {{"items", {"Canvas/Menu/B"}}}});
        Json menuFields = {{"buttonRows", rows}, {"canvasGroup", "Canvas/Menu"}, {"baseObject", "Canvas/Menu"}};
        Json menuObject = Element("Menu", 0, 0, 1920, 1080, Json::array({{{"type", "CanvasGroup"}}, {{"type", "FadeMenu"}, {"fields", menuFields}}}),
                                  Json::array({menutest::Button("A", 800, 600, "ScrollGridButton"), menutest::Button("B", 800, 400, "ScrollGridButton")}));
        menuObject["active"] = false;
        LoadWidgets(Json::array({menuObject}));
        menu = At<game::FadeMenu>("Canvas/Menu");
        group = At<engine::CanvasGroup>("Canvas/Menu");
        At<game::BaseButton>("Canvas/Menu/A")->OnPressed.Add([this](game::BaseButton*) { ++presses; });
    }
    void TapA() { TapOn("Canvas/Menu/A"); }

    game::FadeMenu* menu = nullptr;
    engine::CanvasGroup* group = nullptr;
    int presses = 0;
};

TEST_F(FadingMenu, FadesInOnRealTimeWithItsButtonsAsleepUntilTheEnd) {
    game::TimeService::SetPause(true);  // the main menu's fades run while the game stands
    menu->TurnOn();
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_TRUE(menu->IsTurningOnOrOff());
    Wait(0.28f);
    EXPECT_EQ(group->alpha(), 0.0f) << "it waits 0.3 s";
    TapA();
    Wait(0.1f);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    TapA();
    EXPECT_EQ(presses, 0) << "a tap during the fade presses nothing";
    Wait(0.2f);
    EXPECT_EQ(group->alpha(), 1.0f) << "in at 0.55 s";
    EXPECT_FALSE(menu->IsTurningOnOrOff());
    EXPECT_TRUE(group->interactable);
    EXPECT_EQ(game::MenuInput::CurrentMenu(), menu);
    TapA();
    EXPECT_EQ(presses, 1);
}

TEST_F(FadingMenu, FadesOutAndSwitchesItsRootOff) {
    menu->TurnOn();
    Wait(0.6f);
    menu->TurnOff();
    EXPECT_TRUE(menu->IsTurningOnOrOff());
    EXPECT_FALSE(group->interactable);
    Wait(0.1f);
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    Wait(0.1f);
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "out after 0.15 s";
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(menu->IsTurningOnOrOff());
    EXPECT_EQ(game::MenuInput::CurrentMenu(), nullptr);
}

// Turned on again before its fade-out has ended, the menu keeps its root but had lost its input;
// it takes the input back when the new fade-in ends.
TEST_F(FadingMenu, TurnedOnAgainDuringItsFadeOutItAnswersOnceFadedIn) {
    menu->TurnOn();
    Wait(0.6f);
    menu->TurnOff();
    Wait(0.05f);
    menu->TurnOn();
    Wait(0.6f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_TRUE(menu->inputEnabled());
    TapA();
    EXPECT_EQ(presses, 1);
}

TEST_F(FadingMenu, MovingTheSelectionPlaysTheNavigationSoundOnlyForAnotherEntry) {
    menu->TurnOn();
    Wait(0.6f);
    const int before = TimesHeard(kNavigate);
    menu->UpdatePosition({0, 0});
    EXPECT_EQ(TimesHeard(kNavigate) - before, 1);
    menu->UpdatePosition({1, 0});
    EXPECT_EQ(TimesHeard(kNavigate) - before, 1) << "the same entry under another cell";
    menu->UpdatePosition({0, 1});
    EXPECT_EQ(TimesHeard(kNavigate) - before, 2);
    const glm::vec2 b = MiddleOf("Canvas/Menu/B");
    Down(b.x, b.y);
    EXPECT_EQ(TimesHeard(kNavigate) - before, 3) << "the finger entering an entry";
}

}  // namespace

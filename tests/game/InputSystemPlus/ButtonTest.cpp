// Buttons under the pointer: which events a pointer path raises and what the player sees in
// each state, in the UI, Gameplay and Empty maps; the colour blends, the scroll-grid scales and
// the press-down face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/InputSystemPlus/UI/Buttons/ChangeColorTextButton.h"
#include "game/InputSystemPlus/UI/Buttons/PressDownButton.h"
#include "game/InputSystemPlus/UI/Buttons/ScrollGridButton.h"
#include "game/Utility/DevConsole/ConsoleLoadButton.h"
#include "tests/game/InputSystemPlus/MenuFixture.h"

namespace {

using menutest::Button;
using menutest::Json;
using menutest::Near;

// Builds small canvases, sends pointer events at fixed coordinates and compares the events raised
// with the colours, scales and positions shown. The table tests share one body: it loads A and B,
// switches the map if needed, subscribes, may disable A, then plays the path, looking at A just
// before the release and at both buttons after it. Colours blend over time, so settled ones are
// read after a wait, while effects that must be immediate are read without stepping a frame.
// kDisabled has to match the disabledColor that the tests give their buttons.
const engine::Color kNormal{1, 1, 1, 1}, kEntered{0.5f, 0.5f, 0.5f, 1}, kClicked{0, 0, 0, 1}, kDisabled{1, 0, 0, 1};

// Shares its name with the fixture's Step method. Before :: the language looks for types and
// namespaces, not functions, so Step::Down inside a test still means this enum.
enum class Step { Down, Move, Up };
struct PointerStep {
    Step step;
    float x, y;
};

// One row of the table. Its path must end with its one Up, because the held colour is checked when
// that step is reached.
struct PathCase {
    const char* name;
    const char* map;
    std::vector<PointerStep> path;
    // Events of A and B in a single list, so their order across the two buttons counts as well.
    std::vector<std::string> events;
    engine::Color aWhileHeld;  // A's colour 0.3 s after the path's last step but one
    engine::Color aAfter;      // A's colour 0.3 s after the release
    // Has a default and stands last, so rows that leave A enabled can omit it.
    bool disableA = false;
};

// A at (100,100)-(300,200), B at (400,100)-(600,200), both ChangeColorButtons.
std::vector<PathCase> Cases() {
    // (150, 150) lies in A, (450, 150) in B and (1000, 1000) in neither. A press stays with the
    // button it began on: in the sliding row the release over B raises A:pressed, and B gets just
    // its exit.
    const PointerStep downA{Step::Down, 150, 150}, upA{Step::Up, 150, 150};
    return {
        {"ATapEntersPressesAndLeaves", "UI", {downA, upA}, {"A:entered", "A:pressed", "A:exited"}, kClicked, kNormal},
        // The end of a press shows Entered, wherever the pointer is by then.
        {"AReleaseOutsideStillPresses", "UI", {downA, {Step::Move, 1000, 1000}, {Step::Up, 1000, 1000}},
         {"A:entered", "A:exited", "A:pressed"}, kNormal, kEntered},
        {"SlidingOntoAnotherButtonShowsItButOnlyThePressedOnePresses", "UI",
         {downA, {Step::Move, 450, 150}, {Step::Up, 450, 150}},
         {"A:entered", "A:exited", "B:entered", "A:pressed", "B:exited"}, kNormal, kEntered},
        {"ADisabledButtonHearsNothingAndShowsDisabled", "UI", {downA, upA}, {}, kDisabled, kDisabled, true},
        {"InTheGameplayMapPressesCountButEnterAndExitDoNot", "Gameplay", {downA, upA}, {"A:pressed"}, kClicked, kEntered},
        {"InTheEmptyMapNothingCounts", "Empty", {downA, upA}, {}, kNormal, kNormal},
    };
}

class ButtonPaths : public menutest::MenuFixture, public ::testing::WithParamInterface<PathCase> {
protected:
    std::vector<std::string> events;
    void Listen(const char* name) {
        auto* button = At<game::BaseButton>((std::string("Canvas/") + name).c_str());
        // The handlers outlive this call, so they capture their own copy of the name.
        const std::string label = name;
        button->OnEntered.Add(button, [this, label](glm::ivec2) { events.push_back(label + ":entered"); });
        button->OnExited.Add(button, [this, label](glm::ivec2) { events.push_back(label + ":exited"); });
        button->OnPressed.Add(button, [this, label](game::BaseButton*) { events.push_back(label + ":pressed"); });
    }
};

TEST_P(ButtonPaths, RaiseTheirEventsAndShowTheirStates) {
    const PathCase& c = GetParam();
    const Json colours = {{"disabledColor", {1, 0, 0, 1}}};
    LoadCanvas(Json::array({Button("A", 100, 100, "ChangeColorButton", colours), Button("B", 400, 100, "ChangeColorButton", colours)}));
    if (std::string(c.map) != "UI") SwitchMap(c.map);
    // Listening starts after the map switch and before the disable. Events raised by the switch
    // are not recorded, but one raised by disabling A would break the row that expects none.
    Listen("A");
    Listen("B");
    if (c.disableA) At<game::BaseButton>("Canvas/A")->setEnabled(false);
    for (std::size_t i = 0; i < c.path.size(); ++i) {
        const PointerStep& s = c.path[i];
        if (s.step == Step::Down) Down(s.x, s.y);
        if (s.step == Step::Move) MoveTo(s.x, s.y);
        if (s.step == Step::Up) {
            // Lets the blend begun by the step before finish, so the check sees a settled colour
            // while the pointer is still down.
            Wait(0.3f);
            EXPECT_TRUE(Near(ColorOf("Canvas/A"), c.aWhileHeld)) << "A while the pointer is held";
            Up(s.x, s.y);
        }
    }
    Wait(0.3f);
    EXPECT_EQ(events, c.events);
    EXPECT_TRUE(Near(ColorOf("Canvas/A"), c.aAfter)) << "A after the release";
    EXPECT_TRUE(Near(ColorOf("Canvas/B"), kNormal)) << "B after the release";
}

// The row's name becomes part of the test's name, so it must be unique and made of characters that
// gtest accepts, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, ButtonPaths, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

class Buttons : public menutest::MenuFixture {};

TEST_F(Buttons, AButtonEnteredWithThePointerHeldEndsEntered) {
    LoadCanvas(Json::array({Button("A", 100, 100), Button("B", 400, 100)}));
    Down(150, 150);
    // The press began on A, so B is entered but not pressed: it shows Entered and not Clicked,
    // although the pointer is down.
    MoveTo(450, 150);
    Wait(0.3f);
    EXPECT_TRUE(Near(ColorOf("Canvas/B"), kEntered));
    EXPECT_TRUE(Near(ColorOf("Canvas/A"), kNormal));
}

TEST_F(Buttons, ADisabledComponentShowsTheDisabledColourOnAnyChange) {
    LoadCanvas(Json::array({Button("A", 100, 100, "ChangeColorButton", {{"disabledColor", {1, 0, 0, 1}}})}));
    auto* button = At<game::ChangeColorButton>("Canvas/A");
    button->setEnabled(false);
    // ChangeState returns the state really taken, which for a disabled component differs from the
    // one asked for.
    EXPECT_EQ(button->ChangeState(game::StateButton::ButtonState::Entered), game::StateButton::ButtonState::Disabled);
    Wait(0.3f);
    EXPECT_TRUE(Near(ColorOf("Canvas/A"), kDisabled));
}

TEST_F(Buttons, ASecondChangeFinishesTheFirstBlendAndBlendsFromTheColourShownThen) {
    LoadCanvas(Json::array({Button("A", 100, 100)}));
    auto* button = At<game::ChangeColorButton>("Canvas/A");
    button->ChangeState(game::StateButton::ButtonState::Clicked);  // white to black
    Step(6);                                                       // 0.1 s in
    const engine::Color midway = ColorOf("Canvas/A");
    // The colour must be clearly between the two ends, or the later checks could not tell a start
    // at the midway colour from a start at either end.
    ASSERT_GT(midway.r, 0.05f);
    ASSERT_LT(midway.r, 0.95f);
    // The start colour is taken before the first blend jumps to its end. With a midway of 0.5 the
    // image reads 0.5, then 0 right after this call, then about 0.5 again one frame later, and
    // climbs to 1.
    button->ChangeState(game::StateButton::ButtonState::Normal);
    EXPECT_TRUE(Near(ColorOf("Canvas/A"), kClicked)) << "the first blend jumps to its end";
    Step();
    EXPECT_NEAR(ColorOf("Canvas/A").r, midway.r, 0.1f) << "the second starts from the colour shown at the change";
    Wait(0.25f);
    EXPECT_TRUE(Near(ColorOf("Canvas/A"), kNormal));
}

TEST_F(Buttons, AskingForTheColourShownStopsABlendThatWouldCarryItAway) {
    LoadCanvas(Json::array({Button("A", 100, 100)}));
    auto* button = At<game::ChangeColorButton>("Canvas/A");
    button->ChangeState(game::StateButton::ButtonState::Entered);  // a blend to grey, not yet begun
    button->ChangeState(game::StateButton::ButtonState::Normal);   // white is what it shows
    // Had the second request been dropped because white already showed, the waiting blend would
    // have turned the button grey by the end of this wait.
    Wait(0.3f);
    EXPECT_TRUE(Near(ColorOf("Canvas/A"), kNormal));
}

TEST_F(Buttons, TheLabelOfATextButtonBlendsWithItsImage) {
    Json button = Button("A", 100, 100, "ConsoleLoadButton", {{"label", "Canvas/A/Label"}});
    button["children"] = Json::array({menutest::Element("Label", 0, 0, 200, 100, Json::array({{{"type", "RichText"}, {"fields", {{"text", "Load"}}}}}))});
    LoadCanvas(Json::array({button}));
    const auto* label = At<engine::RichText>("Canvas/A/Label");
    EXPECT_TRUE(Near(label->color(), engine::Color::Black())) << "the normal label colour on enable";
    Down(150, 150);
    Wait(0.3f);
    // Image and label blend in opposite directions: the image goes from white to black while the
    // text goes from black to white, so the two stay in contrast.
    EXPECT_TRUE(Near(ColorOf("Canvas/A"), kClicked));
    EXPECT_TRUE(Near(label->color(), engine::Color::White()));
    Up(150, 150);
    Wait(0.3f);
    EXPECT_TRUE(Near(label->color(), engine::Color::Black()));
}

TEST_F(Buttons, AScrollGridSlotGrowsDipsAndSpringsBack) {
    LoadCanvas(Json::array({Button("A", 100, 100, "ScrollGridButton", {{"scaleTransform", "Canvas/A"}})}));
    auto* rect = At<engine::RectTransform>("Canvas/A");
    Down(150, 150);  // enter, then press
    Wait(0.3f);
    // The press dips the slot below its resting scale of 1, to 0.93; the size it grows to on
    // entering is not checked.
    EXPECT_NEAR(rect->localScale().x, 0.93f, 1e-3f);
    engine().devices().Push({engine::DeviceEventKind::PointerUp, 150, 150, {}, 0});
    Step();  // the release springs it back, then the lifted finger leaves it
    Wait(0.3f);
    EXPECT_NEAR(rect->localScale().x, 1.0f, 1e-3f);
    Down(150, 150);
    // No frame is stepped between this and the check, so the scale has to be reset by the disable
    // itself and not by an animation.
    At<game::ScrollGridButton>("Canvas/A")->setEnabled(false);
    EXPECT_NEAR(rect->localScale().x, 1.0f, 1e-3f) << "a disable sets the scale back at once";
}

TEST_F(Buttons, APressDownButtonDropsItsFaceOntoItsShadow) {
    // The face starts at y 6, the same as bottomHeight. Pressing lowers it to 0 and hides the
    // shadow, and releasing restores both; neither needs a wait.
    Json button = Button("A", 100, 100, "PressDownButton",
                         {{"topImage", "Canvas/A/Face"}, {"bottomShadow", "Canvas/A/Shadow"}, {"bottomHeight", 6.0}});
    button["children"] = Json::array({menutest::Element("Shadow", 0, 0, 200, 100, Json::array({{{"type", "Image"}}})),
                                      menutest::Element("Face", 0, 6, 200, 100, Json::array({{{"type", "Image"}}}))});
    LoadCanvas(Json::array({button}));
    const auto* face = At<engine::RectTransform>("Canvas/A/Face");
    const auto* shadow = At<engine::Image>("Canvas/A/Shadow");
    Down(150, 150);
    EXPECT_EQ(face->anchoredPosition(), glm::vec2(0, 0));
    EXPECT_FALSE(shadow->enabled());
    Up(150, 150);
    EXPECT_EQ(face->anchoredPosition(), glm::vec2(0, 6));
    EXPECT_TRUE(shadow->enabled());
}

TEST_F(Buttons, TheMapsMouse0AloneNeverPressesAButton) {
    LoadCanvas(Json::array({Button("A", 100, 100)}));
    int pressed = 0;
    auto* button = At<game::BaseButton>("Canvas/A");
    button->OnPressed.Add(button, [&pressed](game::BaseButton*) { ++pressed; });
    // A spans 100 to 300 across and 100 to 200 down, so this tap misses it. A button that listened
    // to the action without checking where the pointer is would count a press here.
    Tap(1500, 800);  // far from the button: the UI map's Mouse0 reaches it all the same
    Wait(0.3f);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(Near(ColorOf("Canvas/A"), kNormal));
}

}  // namespace

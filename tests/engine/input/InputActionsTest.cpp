// Action callbacks from device events, map enabling, lookups, layouts and display strings.
#include <gtest/gtest.h>

#include "engine/input/ControlPath.h"
#include "engine/input/InputLayouts.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputTestAsset.h"
#include "tests/support/EngineFixture.h"

namespace {

class InputActions : public testsupport::EngineFixture {
protected:
    InputActions() : asset(inputtest::LoadAsset(engine())) {}

    /// Journals every callback of an action as "<action>.<phase>".
    void Watch(engine::InputAction& action) {
        // Copied into the callbacks, which outlive this call and run later, during a frame.
        const std::string name = action.name();
        action.started.Add([this, name](const engine::InputActionCallbackContext&) { journal.push_back(name + ".started"); });
        action.performed.Add([this, name](const engine::InputActionCallbackContext& c) {
            // Vector actions also note their value, with both numbers cut to four characters and
            // not rounded: 0.707107 becomes "0.70".
            journal.push_back(name + ".performed" +
                              (c.action->type() == engine::InputActionType::Vector2
                                   ? "(" + std::to_string(c.value.x).substr(0, 4) + "," + std::to_string(c.value.y).substr(0, 4) + ")"
                                   : ""));
        });
        action.canceled.Add([this, name](const engine::InputActionCallbackContext&) { journal.push_back(name + ".canceled"); });
    }

    engine::InputActionAsset* asset;
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST_F(InputActions, APressAndAReleaseRaiseStartedPerformedAndCanceledInTheFrameTheyArrive) {
    ASSERT_NE(asset, nullptr);
    engine::InputAction& jump = *asset->FindAction("Walk/Jump");
    Watch(jump);
    asset->FindActionMap("Walk")->Enable();

    inputtest::Key(engine(), "Space", true);
    // Nothing is raised at the moment of the push; delivery waits for Step, which runs the frame.
    EXPECT_TRUE(journal.empty()) << "events pushed between frames are delivered in the next frame";
    Step();
    EXPECT_EQ(journal, (Journal{"Jump.started", "Jump.performed"}));
    EXPECT_TRUE(jump.IsPressed());

    // A second control of the same action neither starts it again nor ends it early.
    inputtest::Pad(engine(), "a", true);
    // The pad button is pushed before the key is released, so at no point in this frame is the
    // action without a held control. Swapping the two lines would let it end and start again.
    inputtest::Key(engine(), "Space", false);
    Step();
    EXPECT_EQ(journal.size(), 2u);
    inputtest::Pad(engine(), "a", false);
    Step();
    EXPECT_EQ(journal, (Journal{"Jump.started", "Jump.performed", "Jump.canceled"}));
    EXPECT_FALSE(jump.IsPressed());
}

TEST_F(InputActions, OnlyEnabledMapsDeliverAndDisablingForgetsAHeldControl) {
    engine::InputActionMap& walk = *asset->FindActionMap("Walk");
    engine::InputActionMap& menu = *asset->FindActionMap("Menu");
    Watch(*walk.FindAction("Jump"));
    Watch(*menu.FindAction("Back"));
    // Walk stays disabled, so the Space press below reaches no action, while Escape starts Back.
    menu.Enable();

    inputtest::Key(engine(), "Space", true);
    inputtest::Key(engine(), "Escape", true);
    Step();
    EXPECT_EQ(journal, (Journal{"Back.started", "Back.performed"}));

    journal.clear();
    menu.Disable();
    walk.Enable();
    // Back was started, but its map is now disabled. Jump's map is now enabled, but its press was
    // never delivered. So neither release has anything to cancel.
    inputtest::Key(engine(), "Escape", false);
    inputtest::Key(engine(), "Space", false);
    Step();
    EXPECT_TRUE(journal.empty()) << "the release of a control held across the switch is not reported";

    menu.Enable();
    // This press starts Back a second time without a cancel in between, which works because
    // disabling the map dropped the held state.
    inputtest::Key(engine(), "Escape", true);
    Step();
    EXPECT_EQ(journal, (Journal{"Back.started", "Back.performed"})) << "enabled again, the next press starts it";
}

TEST_F(InputActions, ACompositeVectorFollowsItsKeysAndEndsAtZero) {
    // Here the lookups go by id, for the action and for its map below.
    engine::InputAction& move = *asset->FindAction("act-move");
    Watch(move);
    asset->FindActionMap("map-walk")->Enable();
    inputtest::Key(engine(), "W", true);
    Step();
    inputtest::Key(engine(), "D", true);
    Step();
    // W and D together would be (1, 1); scaled to length one, both parts are 1 / sqrt(2), about
    // 0.7071.
    EXPECT_NEAR(move.ReadVector2().x, 0.7071f, 1e-3f);
    EXPECT_NEAR(move.ReadVector2().y, 0.7071f, 1e-3f);
    // Both keys are released in one frame, yet the events are handled one after the other. Losing
    // W leaves D alone and reports (1.00,0.00); losing D then ends at zero and cancels. The frame
    // does not merge them into one change.
    inputtest::Key(engine(), "W", false);
    inputtest::Key(engine(), "D", false);
    Step();
    EXPECT_EQ(journal, (Journal{"Move.started", "Move.performed(0.00,1.00)", "Move.performed(0.70,0.70)",
                                "Move.performed(1.00,0.00)", "Move.canceled"}));
    EXPECT_EQ(move.ReadVector2(), glm::vec2(0.0f));
}

TEST_F(InputActions, ACallbackThatThrowsIsLoggedAndTheOthersStillRun) {
    engine::InputAction& back = *asset->FindAction("Back");
    // Back throws on the key press, and Tap gets its touch in the same frame, so Tap's journal
    // shows that the frame's other callbacks survive the exception.
    back.started.Add([](const engine::InputActionCallbackContext&) { throw std::runtime_error("broken hook"); });
    Watch(*asset->FindAction("Tap"));
    asset->FindActionMap("Menu")->Enable();
    engine::LogCapture log;
    inputtest::Key(engine(), "Escape", true);
    inputtest::Touch(engine(), 10, 20, true);
    Step();
    EXPECT_TRUE(log.Contains("input action 'Menu/Back' callback failed: broken hook"));
    EXPECT_EQ(journal, (Journal{"Tap.started", "Tap.performed"}));
}

TEST_F(InputActions, ActionsAreFoundByPathIdOrName) {
    EXPECT_EQ(asset->FindAction("Menu/Back"), asset->FindAction("act-back"));
    EXPECT_EQ(asset->FindAction("Back"), asset->FindAction("act-back"));
    EXPECT_EQ(asset->FindActionById("act-back")->actionMap().name(), "Menu");
    // Back belongs to Menu, so a path through Walk finds nothing and does not fall back to the
    // bare name.
    EXPECT_EQ(asset->FindAction("Walk/Back"), nullptr);
    EXPECT_EQ(asset->FindAction("Nothing"), nullptr);
    // An empty id finds nothing, so a missing id cannot pick some action by accident.
    EXPECT_EQ(asset->FindActionById(""), nullptr);
    EXPECT_EQ(asset->FindAction("Jump")->FindBindingIndexById("b-jump-pad"), 1);
}

TEST_F(InputActions, TheTouchScreenKeepsWhereItsPrimaryTouchIs) {
    auto& input = engine().Get<engine::InputSystem>();
    inputtest::Touch(engine(), 300, 200, true);
    engine().devices().Push({engine::DeviceEventKind::PointerMove, 320, 210, {}, 0});
    // A second touch, marked 1, lands at 5,5 while the first is still down, and must not take over
    // the position.
    inputtest::Touch(engine(), 5, 5, true, 1);
    Step();
    EXPECT_EQ(input.touchPosition(), glm::vec2(320, 210));
    EXPECT_TRUE(input.IsTouchPressed());
    inputtest::Touch(engine(), 330, 215, false);
    Step();
    EXPECT_FALSE(input.IsTouchPressed());
    // The place of the release is kept after the finger is gone.
    EXPECT_EQ(input.touchPosition(), glm::vec2(330, 215));
}

TEST(InputLayouts, LayoutsInheritFromTheirFamilies) {
    struct Case {
        const char* first;
        const char* second;
        bool based;
    };
    // The relation holds for a layout and itself and runs from the special to the general, not
    // back. A layout that is not known is based on nothing, and two empty names do not count as
    // equal.
    const Case cases[] = {
        {"DualShockGamepad", "Gamepad", true}, {"DualShockGamepad", "DualShockGamepad", true},
        {"Gamepad", "DualShockGamepad", false}, {"Nintendo Wireless Gamepad", "Gamepad", true},
        {"Touchscreen", "Pointer", true},       {"Mouse", "Touchscreen", false},
        {"Unknown", "Gamepad", false},          {"", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::InputLayouts::IsFirstLayoutBasedOnSecond(c.first, c.second), c.based) << c.first << " / " << c.second;
    // Gamepad is two steps up from the new layout, so the check below needs the search to follow
    // the whole chain.
    engine::InputLayouts::RegisterLayout("TestPadDeluxe", "DualShockGamepad");
    EXPECT_TRUE(engine::InputLayouts::IsFirstLayoutBasedOnSecond("TestPadDeluxe", "Gamepad"));
}

TEST(ControlPath, PathsParseAndDeviceNamesBecomeControls) {
    const auto binding = engine::ControlPath::Parse("<Gamepad>/dpad/up");
    // The layout stands between the angle brackets, and everything after the next slash is the
    // control, further slashes included. Matching ignores case in the control and accepts a layout
    // from the same family.
    EXPECT_TRUE(binding.valid);
    EXPECT_EQ(binding.layout, "Gamepad");
    EXPECT_EQ(binding.control, "dpad/up");
    EXPECT_TRUE(binding.Matches("DualShockGamepad", "DPAD/UP"));
    EXPECT_FALSE(binding.Matches("Keyboard", "dpad/up"));
    EXPECT_EQ(engine::ControlPath::Parse("/Keyboard/e").control, "e");
    // A path needs a closed, named layout and a control after it; a composite's name such as
    // "2DVector" has neither.
    for (const char* bad : {"", "2DVector", "<Keyboard>", "<>/e", "<Keyboard>/", "/Keyboard/", "<Keyboard/e"})
        EXPECT_FALSE(engine::ControlPath::Parse(bad).valid) << bad;

    // "Left" alone is the arrow key, while "Left Shift" is joined into one name. A name already in
    // control form, "leftArrow", passes through unchanged.
    const std::pair<const char*, const char*> keys[] = {
        {"Escape", "escape"}, {"Space", "space"}, {"E", "e"}, {"F1", "f1"},
        {"Left Shift", "leftShift"}, {"Left", "leftArrow"}, {"Return", "enter"}, {"leftArrow", "leftArrow"}};
    for (const auto& [name, control] : keys) EXPECT_EQ(engine::ControlPath::KeyControl(name), control) << name;
    EXPECT_EQ(engine::ControlPath::GamepadControl("a"), "buttonSouth");
    EXPECT_EQ(engine::ControlPath::GamepadControl("dpup"), "dpad/up");
    EXPECT_EQ(engine::ControlPath::GamepadControl("Start"), "start");
}

TEST_F(InputActions, DisplayStringsNameTheControlItsDeviceAndItsInteractions) {
    engine::InputAction& confirm = *asset->FindAction("Confirm");
    std::string layout, control;
    // The string carries the interaction, while the two out parameters give the layout and the
    // bare control; either may be null, as the call with the options shows.
    EXPECT_EQ(confirm.GetBindingDisplayString(0, &layout, &control), "Hold E");
    EXPECT_EQ(layout, "Keyboard");
    EXPECT_EQ(control, "e");
    EXPECT_EQ(confirm.GetBindingDisplayString(0, nullptr, nullptr, engine::DisplayStringOptions::DontIncludeInteractions), "E");
    EXPECT_EQ(asset->FindAction("Back")->GetBindingDisplayString(0), "Esc");
    EXPECT_EQ(asset->FindAction("Move")->GetBindingDisplayString(0), "W/S/A/D");
    // An index past the last binding gives an empty string and also clears the layout, so
    // "Keyboard" from the earlier call does not linger.
    EXPECT_EQ(confirm.GetBindingDisplayString(7, &layout, &control), "");
    EXPECT_EQ(layout, "");

    // The pad's layout is the family of the pad that is present.
    engine::InputAction& jump = *asset->FindAction("Jump");
    EXPECT_EQ(jump.GetBindingDisplayString(1, &layout, &control), "Button South");
    EXPECT_EQ(layout, "Gamepad");
    // The binding is authored for any Gamepad. Once a DualShock is connected the same call names
    // that layout, while the control stays buttonSouth.
    engine().Get<engine::InputSystem>().ConnectGamepad("DualShockGamepad");
    jump.GetBindingDisplayString(1, &layout, &control);
    EXPECT_EQ(layout, "DualShockGamepad");
    EXPECT_EQ(control, "buttonSouth");

    // A control no device has reads as its path: the unbind path shows as "touch9/tap".
    jump.ApplyBindingOverride(0, "<Touchscreen>/touch9/tap");
    EXPECT_EQ(jump.GetBindingDisplayString(0, &layout, &control), "touch9/tap");
    EXPECT_EQ(layout, "Touchscreen");
}

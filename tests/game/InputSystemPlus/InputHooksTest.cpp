// Press and release reach the input bases through the current map, in the Early, normal, Late
// order, and only while their input is enabled.
#include <gtest/gtest.h>

#include "tests/game/InputSystemPlus/InputFixture.h"

namespace {

using inputplus::Journal;
using inputplus::RecordingGameplay;
using inputplus::RecordingHybrid;
using inputplus::RecordingUI;
using Strings = std::vector<std::string>;

// One listener of each input base in a single scene, so that every test can also see who stays
// silent.
class InputHooks : public inputplus::InputFixture {
protected:
    InputHooks() {
        LoadWithServices(R"({"name": "Walker", "components": [{"type": "RecordingGameplay"}]},
                            {"name": "Menu", "components": [{"type": "RecordingUI"}]},
                            {"name": "Both", "components": [{"type": "RecordingHybrid"}]})");
        walker = Find<RecordingGameplay>("Walker");
        menu = Find<RecordingUI>("Menu");
        both = Find<RecordingHybrid>("Both");
    }

    // The hybrid comes last because hooks run in subscription order, and the expected lists name
    // it second.
    void EnableAll() {
        walker->EnableInput();
        menu->EnableInput();
        both->EnableInput();
    }

    RecordingGameplay* walker = nullptr;
    RecordingUI* menu = nullptr;
    RecordingHybrid* both = nullptr;
};

/// The six hooks of `action` for each listener, presses first, as one press and release gives them.
Strings PressAndRelease(const Strings& listeners, const std::string& action) {
    // The % marks where the action goes: Walker with Mouse0 begins with
    // "Walker:EarlyMouse0Down:0". The flag changes between the Early and the normal hook, so Early
    // still sees the old value.
    Strings expected;
    // One listener gets all three of its hooks before the next gets its first.
    for (const std::string& who : listeners)
        for (const char* hook : {"Early%Down:0", "%Down:1", "Late%Down:1"}) expected.push_back(who + ":" + hook);
    for (const std::string& who : listeners)
        for (const char* hook : {"Early%Up:1", "%Up:0", "Late%Up:0"}) expected.push_back(who + ":" + hook);
    for (std::string& line : expected) line.replace(line.find('%'), 1, action);
    return expected;
}

}  // namespace

TEST_F(InputHooks, EachMapDeliversEarlyNormalLateToItsOwnInputs) {
    struct Case {
        const char* map;
        const char* action;
        Strings listeners;
    };
    const Case cases[] = {
        {"Gameplay", "Mouse0", {"Walker", "Both"}},
        {"Gameplay", "Start", {"Walker", "Both"}},
        {"UI", "Mouse0", {"Menu", "Both"}},
        {"UI", "Start", {"Menu", "Both"}},
        {"Empty", "Mouse0", {}},
        {"Empty", "Start", {}},
    };
    // Enabled once for all cases: the listeners are not enabled again after a map switch.
    EnableAll();
    for (const Case& c : cases) {
        SwitchMap(c.map);
        ASSERT_EQ(currentMap(), c.map);
        // Drops the previous case's lines and whatever the switch itself may have caused.
        Journal().clear();
        if (std::string(c.action) == "Mouse0") Tap();
        else PressKey("Escape");
        // Subscription order decides who hears first; the hybrid subscribed last.
        EXPECT_EQ(Journal(), PressAndRelease(c.listeners, c.action)) << c.map << " " << c.action;
    }
}

TEST_F(InputHooks, AGamepadStartReachesTheHybridsGameplayHooksInTheUIMap) {
    both->EnableInput();
    SwitchMap("UI");
    // No release is pushed, so the flag must still be set at the end.
    engine().devices().Push({engine::DeviceEventKind::GamepadButtonDown, 0, 0, "start", 0});
    Step();
    EXPECT_EQ(Journal(), (Strings{"Both:EarlyStartDown:0", "Both:StartDown:1", "Both:LateStartDown:1"}));
    EXPECT_TRUE(both->startDown());
}

// Being marked enabled and being subscribed are separate states. Disabling the component ends the
// subscription but keeps the mark, and only EnableInput subscribes again.
TEST_F(InputHooks, InputsHearNothingUntilEnabledAndNothingAfterwards) {
    Tap();
    EXPECT_TRUE(Journal().empty()) << "enabling the component subscribes nothing";

    EXPECT_TRUE(walker->EnableInput());
    EXPECT_FALSE(walker->EnableInput()) << "the second enable is not fresh";
    Tap();
    EXPECT_EQ(Journal(), PressAndRelease({"Walker"}, "Mouse0")) << "a second enable does not double the hooks";

    Journal().clear();
    walker->setEnabled(false);
    Tap();
    walker->setEnabled(true);
    Tap();
    EXPECT_TRUE(Journal().empty()) << "disabled and enabled again, it waits for EnableInput";
    EXPECT_TRUE(walker->inputEnabled());

    // False means only that the input was already marked enabled; the call still restores the lost
    // subscription, as the next tap shows.
    EXPECT_FALSE(walker->EnableInput());
    Tap();
    EXPECT_EQ(Journal(), PressAndRelease({"Walker"}, "Mouse0"));

    Journal().clear();
    walker->DisableInput();
    walker->RemoveControls();  // not subscribed: nothing happens
    Tap();
    EXPECT_TRUE(Journal().empty());
}

// EnableInput on an inactive object sets the mark and returns true without subscribing. Activating
// the object does not make up for it, so a second call is needed.
TEST_F(InputHooks, AnInactiveInputSubscribesNothingButIsMarkedEnabled) {
    walker->gameObject()->SetActive(false);
    EXPECT_TRUE(walker->EnableInput());
    walker->gameObject()->SetActive(true);
    Tap();
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(walker->EnableInput());
    Tap();
    EXPECT_EQ(Journal(), PressAndRelease({"Walker"}, "Mouse0"));
}

TEST_F(InputHooks, AReleaseLostWhileUnsubscribedKeepsTheFlagUntilTheNextClearing) {
    SwitchMap("UI");
    EnableAll();
    // Key is used instead of PressKey so that Escape stays held.
    Key("Escape", true);
    Step();
    ASSERT_TRUE(menu->startDown());
    ASSERT_TRUE(both->startDown());

    // With both unsubscribed, the release below reaches neither, and their flags keep the value
    // from the press.
    for (game::BaseInput* input : std::initializer_list<game::BaseInput*>{menu, both}) input->setEnabled(false);
    Key("Escape", false);
    Step();
    for (game::BaseInput* input : std::initializer_list<game::BaseInput*>{menu, both}) {
        input->setEnabled(true);
        // Not a fresh enable, because disabling the component left the mark in place; the stale
        // flags therefore survive.
        EXPECT_FALSE(input->EnableInput());
    }
    EXPECT_TRUE(menu->startDown()) << "the UI input clears only on a fresh enable";
    EXPECT_TRUE(both->startDown());

    // DisableInput removes the mark, which makes the next EnableInput fresh and lets the UI input
    // clear its flag at last.
    menu->DisableInput();
    both->DisableInput();
    EXPECT_TRUE(menu->startDown()) << "the UI input's DisableInput clears nothing";
    EXPECT_FALSE(both->startDown()) << "the gameplay inputs clear on every DisableInput";
    EXPECT_TRUE(menu->EnableInput());
    EXPECT_FALSE(menu->startDown());
}

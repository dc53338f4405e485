// The player-input component: its current map, control schemes and their notice, the
// any-button observer and the pad's haptics.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "tests/engine/input/InputTestAsset.h"
#include "tests/support/EngineFixture.h"

namespace {

// Both kinds of listener write to the one journal, so a test can check the order between a scheme
// change and the action that caused it, not just that both happened.
class PlayerInputs : public testsupport::EngineFixture {
protected:
    PlayerInputs() {
        // The scene's component names the asset "TestInput" in its fields, so the asset has to be
        // registered before the scene is loaded.
        inputtest::LoadAsset(engine());
        LoadScene("Players", R"({"objects": [{"name": "Player", "components": [{"type": "PlayerInput", "fields": {
            "actions": "TestInput", "defaultActionMap": "Walk", "defaultControlScheme": "Touch"}}]}]})");
        player = engine::GameObject::Find("Player")->GetComponent<engine::PlayerInput>();
        // Added once the scene is loaded, so the default scheme, Touch, leaves no entry and each
        // test starts with an empty journal.
        player->onControlsChanged.Add([this] { journal.push_back("controls:" + player->currentControlScheme()); });
        for (const char* name : {"Walk/Jump", "Menu/Back"})
            player->actions->FindAction(name)->started.Add([this, name](const engine::InputActionCallbackContext&) {
                // The scheme is read when the action starts, not when the listener is added, so
                // the entry shows which scheme was current as the action heard the press.
                journal.push_back(std::string(name) + " in " + player->currentControlScheme());
            });
    }

    engine::PlayerInput* player = nullptr;
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST_F(PlayerInputs, TheCurrentMapIsTheOnlyOneItEnables) {
    engine::InputActionMap* walk = player->actions->FindActionMap("Walk");
    engine::InputActionMap* menu = player->actions->FindActionMap("Menu");
    EXPECT_EQ(player->currentActionMap(), walk);
    EXPECT_TRUE(walk->enabled());
    EXPECT_FALSE(menu->enabled());

    player->SwitchCurrentActionMap("Menu");
    EXPECT_FALSE(walk->enabled());
    EXPECT_TRUE(menu->enabled());

    // The capture has to exist before the call whose message it should catch. An unknown map name
    // is logged and leaves the current map as it was.
    engine::LogCapture log;
    player->SwitchCurrentActionMap("Nowhere");
    EXPECT_TRUE(log.Contains("no action map 'Nowhere'"));
    EXPECT_EQ(player->currentActionMap(), menu);

    // A map can also be enabled on its own, next to the current one.
    walk->Enable();
    // Space belongs to Walk and Escape to Menu, so both entries appear only if both maps are
    // enabled. The two keys share a frame and a scheme, hence a single controls entry ahead of
    // them.
    inputtest::Key(engine(), "Space", true);
    inputtest::Key(engine(), "Escape", true);
    Step();
    EXPECT_EQ(journal, (Journal{"controls:Keyboard&Mouse", "Walk/Jump in Keyboard&Mouse", "Menu/Back in Keyboard&Mouse"}));

    // Menu coming back, and not the default Walk, shows that the component remembers its map while
    // it is inactive.
    player->gameObject()->SetActive(false);
    EXPECT_FALSE(menu->enabled());
    player->gameObject()->SetActive(true);
    EXPECT_TRUE(menu->enabled()) << "enabled again, it keeps its current map";
}

TEST_F(PlayerInputs, ADeviceOutsideTheSchemeSwitchesItBeforeTheActionsHearIt) {
    EXPECT_EQ(player->currentControlScheme(), "Touch");
    inputtest::Pad(engine(), "a", true);
    Step();
    // The pad's release shares a frame with the touch and adds no entry. The touch adds only the
    // scheme change, since neither journaled action is bound to the touchscreen.
    inputtest::Pad(engine(), "a", false);
    inputtest::Touch(engine(), 1, 1, true);
    Step();
    EXPECT_EQ(journal, (Journal{"controls:Gamepad", "Walk/Jump in Gamepad", "controls:Touch"}));

    journal.clear();
    player->neverAutoSwitchControlSchemes = true;
    // Jump still starts under the Touch scheme although the key's binding is in the group
    // Keyboard&Mouse.
    inputtest::Key(engine(), "Space", true);
    Step();
    EXPECT_EQ(journal, (Journal{"Walk/Jump in Touch"})) << "suspended: the scheme stays";

    journal.clear();
    // The flag stops automatic switching only: a switch by name still works and is announced,
    // while an unknown scheme returns false and announces nothing.
    EXPECT_TRUE(player->SwitchCurrentControlScheme("Gamepad"));
    EXPECT_FALSE(player->SwitchCurrentControlScheme("Nothing"));
    EXPECT_EQ(journal, (Journal{"controls:Gamepad"}));
}

TEST_F(PlayerInputs, TheAnyButtonObserverSeesEveryPressWithItsPath) {
    std::vector<std::string> paths;
    engine().Get<engine::InputSystem>().onAnyButtonPress.Add(
        [&paths](const engine::InputControl& control) { paths.push_back(control.path); });
    // Four events give three paths, because the release of E is not a press. The paths name the
    // actual control, "/Keyboard/e", not the binding form "<Keyboard>/e".
    inputtest::Key(engine(), "E", true);
    inputtest::Key(engine(), "E", false);
    inputtest::Pad(engine(), "dpup", true);
    inputtest::Touch(engine(), 4, 4, true);
    Step();
    EXPECT_EQ(paths, (std::vector<std::string>{"/Keyboard/e", "/Gamepad/dpad/up", "/Touchscreen/primaryTouch/press"}));
}

TEST_F(PlayerInputs, APadRecordsItsHapticsAndATimedRumbleEnds) {
    auto& input = engine().Get<engine::InputSystem>();
    EXPECT_EQ(input.gamepad(), nullptr);
    engine::Gamepad& pad = input.ConnectGamepad("DualShockGamepad");
    // The first argument is the duration: 0.1 seconds is 6 frames at 60 per second. The 10 paused
    // frames would outlast it, 5 frames after the resume still fall short, and 2 more pass the
    // end.
    pad.Rumble(0.1f, 0.75f, 0.5f);
    pad.PauseHaptics();
    Step(10);
    EXPECT_EQ(pad.lowFrequency(), 0.75f) << "paused haptics keep their time";
    pad.ResumeHaptics();
    Step(5);
    EXPECT_EQ(pad.lowFrequency(), 0.75f);
    Step(2);
    EXPECT_EQ(pad.lowFrequency(), 0.0f);
    EXPECT_EQ(pad.highFrequency(), 0.0f);
    // The record holds the calls made on the pad; the rumble running out adds no entry.
    EXPECT_EQ(pad.haptics(), (std::vector<std::string>{"rumble 0.1 0.75 0.5", "pause", "resume"}));
    input.DisconnectGamepad();
    EXPECT_EQ(input.gamepad(), nullptr);
}

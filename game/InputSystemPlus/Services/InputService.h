#pragma once
// InputService: the one service that owns the player-input component and switches action maps.
//
// Singleton (ClaimInstance): the first service claims Instance when it is created; a later copy
// destroys its whole object and does nothing else. A service whose object has been destroyed no
// longer counts. On creation the menus go into pointer mode (IsMousingMenus) for the whole run.
//
// SetActionMap switches one frame later: it cancels a switch still pending (the last request
// wins), suspends automatic control-scheme switching and starts a delayed call of the frame's
// scaled time (0 while paused) counted on real time; when it fires (at the next tween update
// for equal frames), the map becomes current, OnActionMapChanged is raised with its name and
// automatic scheme switching resumes. Each frame, a control scheme that differs from the last
// one seen raises OnControlsChanged.
//
// Rumble and KillRumble are the pad's entry points and do nothing in this build.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/PlayerInput.h"
#include "engine/tween/Tween.h"

namespace game {

class InputService : public engine::Behaviour {
public:
    static constexpr const char* kGamepadScheme = "Gamepad";

    engine::PlayerInput* PlayerInput = nullptr;
    int _minMouseDelta = 4;

    static void Describe(engine::Fields<InputService>& f) {
        f("PlayerInput", &InputService::PlayerInput);
        f("_minMouseDelta", &InputService::_minMouseDelta);
    }

    static engine::Ref<InputService> Instance;

    /// The action asset, stored by the start-up service; key prompts and overrides use it.
    static engine::Ref<engine::InputActionAsset> InputActionAsset;
    /// Pointer mode of menus and buttons; true from the service's creation and never cleared.
    static bool IsMousingMenus;

    static engine::Event<> OnBindingsChanged;
    static engine::Event<> OnMovedMouse;
    static engine::Event<> OnPressedAnyKey;
    static engine::Event<> OnMovedMouseEarly;
    static engine::Event<> OnMovedMouseLate;
    static engine::Event<> OnPressedAnyKeyLate;
    static engine::Event<const std::string&> OnActionMapChanged;
    engine::Event<> OnControlsChanged;

    static void SetActionMap(const std::string& actionMap);
    /// The name of the current action map ("" without a service or a current map).
    static std::string CurrentActionMapName();
    bool IsGamepad() const;
    static void KeybindingsChanged();
    void SetMouseOff();
    void Rumble(float time, float high, float low);
    void KillRumble();

    void Awake() override;
    void Update() override;

private:
    void ApplyActionMap(const std::string& actionMap);
    std::string CurrentScheme() const;

    engine::Tween _stopAutoSwitchTween;
    std::string _currentControlScheme;
};

}  // namespace game

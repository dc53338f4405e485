#pragma once
// UIInput: input of the "UI" map, with a flag and six hooks per button action (see
// InputHooks.h) and the movement vector. This build subscribes "Start" and "Mouse0" only.
// A fresh EnableInput clears the flags and the vector; DisableInput clears nothing, so a flag
// whose release came while unsubscribed stays set until the next fresh enable.
//
// Buttons and Mouse0. A button's own Mouse0Down and Mouse0Up (run by the UI system when the
// pointer presses and releases over the button) are not the UI map's hooks of those names, yet
// C++ gives both one slot. So the route of the map's Mouse0 is chosen here, once, by the class:
// every UI component runs the six hooks (Mouse0Route::Hooks), while a button
// (Mouse0Route::HeldFlagOnly) hears the map's Mouse0 wherever the tap lands only to keep
// _mouse0Down and run the Early and Late hooks; its slots of Mouse0Down and Mouse0Up are left to
// its own pointer operations, which the map's press never runs.
#include <glm/glm.hpp>

#include "game/InputSystemPlus/Base/BaseInput.h"
#include "game/InputSystemPlus/Base/InputHooks.h"

namespace game {

class UIInput : public BaseInput {
public:
    static constexpr const char* kStartActionId = "773c62a4-3070-4067-9a3b-a608f1a94780";
    static constexpr const char* kMouse0ActionId = "b036f2b3-10e2-44fb-9859-bc52c1418655";

    UIInput() = default;

    bool EnableInput() override;
    void AddControls() override;
    void RemoveControls() override;

    virtual void CheckMovement();

    CASEBOOK_INPUT_ACTION_HOOKS(Start, _startDown)
    CASEBOOK_INPUT_ACTION_HOOKS(Mouse0, _mouse0Down)
    CASEBOOK_INPUT_ACTION_HOOKS(Mouse1, _mouse1Down)
    CASEBOOK_INPUT_ACTION_HOOKS(Decline, _declineDown)
    CASEBOOK_INPUT_ACTION_HOOKS(Accept, _acceptDown)
    CASEBOOK_INPUT_ACTION_HOOKS(Left, _leftDown)
    CASEBOOK_INPUT_ACTION_HOOKS(Right, _rightDown)
    CASEBOOK_INPUT_ACTION_HOOKS(PlayerMenu, _playerMenuDown)
    CASEBOOK_INPUT_ACTION_HOOKS(Hint, _hintDown)

protected:
    enum class Mouse0Route { Hooks, HeldFlagOnly };
    explicit UIInput(Mouse0Route route) : mouse0Route_(route) {}

    glm::vec2 _movementDirection{0.0f};
    bool _startDown = false;
    bool _mouse0Down = false;
    bool _mouse1Down = false;
    bool _declineDown = false;
    bool _acceptDown = false;
    bool _leftDown = false;
    bool _rightDown = false;
    bool _playerMenuDown = false;
    bool _hintDown = false;

private:
    void Mouse0HeldDown(const engine::InputActionCallbackContext&);
    void Mouse0HeldUp(const engine::InputActionCallbackContext&);

    Mouse0Route mouse0Route_ = Mouse0Route::Hooks;
};

}  // namespace game

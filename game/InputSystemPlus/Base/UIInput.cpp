/*
 * Subscribes the UI map's Start and one of two handler pairs for Mouse0, picked by the route given
 * at construction. A fresh enable starts from cleared flags and a zero vector, and CheckMovement
 * reads the vector on demand.
 */
#include "game/InputSystemPlus/Base/UIInput.h"

namespace game {

bool UIInput::EnableInput() {
    const bool fresh = BaseInput::EnableInput();
    if (fresh) {
        _startDown = _mouse0Down = _mouse1Down = _declineDown = _acceptDown = false;
        _leftDown = _rightDown = _playerMenuDown = _hintDown = false;
        _movementDirection = glm::vec2(0.0f);
    }
    return fresh;
}

void UIInput::AddControls() {
    BaseInput::AddControls();
    Subscribe(kStartActionId, this, &UIInput::StartCheckDown, &UIInput::StartCheckUp);
    if (mouse0Route_ == Mouse0Route::Hooks)
        Subscribe(kMouse0ActionId, this, &UIInput::Mouse0CheckDown, &UIInput::Mouse0CheckUp);
    else
        Subscribe(kMouse0ActionId, this, &UIInput::Mouse0HeldDown, &UIInput::Mouse0HeldUp);
}

void UIInput::RemoveControls() {
    if (!isSubscribed()) return;
    // Both Mouse0 pairs are taken off whatever the route, so this needs no knowledge of which one
    // was added. The base call comes last because it drops the asset used for the lookups.
    Unsubscribe(kStartActionId, this, &UIInput::StartCheckDown, &UIInput::StartCheckUp);
    Unsubscribe(kMouse0ActionId, this, &UIInput::Mouse0CheckDown, &UIInput::Mouse0CheckUp);
    Unsubscribe(kMouse0ActionId, this, &UIInput::Mouse0HeldDown, &UIInput::Mouse0HeldUp);
    BaseInput::RemoveControls();
}

// Early still sees the old flag and Late the new one; Mouse0Down is left out between them.
void UIInput::Mouse0HeldDown(const engine::InputActionCallbackContext&) {
    EarlyMouse0Down();
    _mouse0Down = true;
    LateMouse0Down();
}

void UIInput::Mouse0HeldUp(const engine::InputActionCallbackContext&) {
    EarlyMouse0Up();
    _mouse0Down = false;
    LateMouse0Up();
}

void UIInput::CheckMovement() {
    const engine::InputAction* action = SubscribedAction("UI/Movement");
    _movementDirection = action ? action->ReadVector2() : glm::vec2(0.0f);
}

}  // namespace game

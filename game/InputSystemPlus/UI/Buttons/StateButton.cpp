/*
 * Maps press, release, hover and leave events onto ChangeState, the virtual hook that subclasses
 * override to draw.
 */
#include "game/InputSystemPlus/UI/Buttons/StateButton.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(StateButton)

StateButton::ButtonState StateButton::ChangeState(ButtonState state) { return enabled() ? state : ButtonState::Disabled; }

void StateButton::OnButtonDown() { ChangeState(ButtonState::Clicked); }

void StateButton::OnButtonUp() { ChangeState(ButtonState::Entered); }

void StateButton::OnPointerEntered() {
    _isEntered = true;
    if (_mouse0Down) OnButtonDown();
    ChangeState(ButtonState::Entered);
}

void StateButton::OnPointerExited() {
    // A second exit in a row skips the release step and goes straight to Normal.
    if (_isEntered) {
        _isEntered = false;
        OnButtonUp();
    }
    ChangeState(ButtonState::Normal);
}

}  // namespace game

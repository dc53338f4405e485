/*
 * Gives one lock wheel a one-column menu of its own: Setup sets its size, Activate switches its
 * input, and UpdatePosition stores a move and passes it on as an event.
 */
#include "game/UI/Scripts/PasswordMenu/PasswordSubMenu.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PasswordSubMenu)

void PasswordSubMenu::Awake() { IgnoreFocusHeirachy = true; }

void PasswordSubMenu::OnEnable() {
    MenuInput::OnEnable();
    // Comes after the base hook, so the wheel has no input until Activate(true).
    DisableInput();
}

void PasswordSubMenu::Setup(int length) {
    _xMovement = false;
    _yMovement = true;
    _xWrap = false;
    _yWrap = true;
    _holdMoving = false;
    _xLength = 1;
    _yLength = length;
}

void PasswordSubMenu::UpdatePosition(glm::ivec2 position) {
    _currentPosition = position;
    OnUpdatePosition.Invoke(position);
}

void PasswordSubMenu::Activate(bool enable) {
    if (enable) EnableInput();
    else DisableInput();
}

}  // namespace game

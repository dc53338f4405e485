/*
 * Stores a settings row's value as a clamped x position on a menu one row high. Setup fixes the
 * length that SetXPosition and UpdateXPosition clamp against, so it has to come first.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsSubMenu.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsSubMenu)

void SettingsSubMenu::OnEnable() {
    MenuInput::OnEnable();
    DisableInput();
}

void SettingsSubMenu::UpdatePosition(glm::ivec2 position) {
    OnUpdatePosition.Invoke(position);
    MenuInput::UpdatePosition(position);
}

void SettingsSubMenu::Setup(int length) {
    _xWrap = _yWrap = false;
    _xMovement = true;
    _yMovement = false;
    _holdMoving = true;
    _xLength = length;
    _yLength = 1;
}

// With a length of 10, 12 becomes 9 and -1 becomes 0; the inner max keeps the upper bound from
// falling below 0 when the length is 0.
void SettingsSubMenu::SetXPosition(int x) { _currentPosition.x = std::clamp(x, 0, std::max(_xLength - 1, 0)); }

void SettingsSubMenu::UpdateXPosition(int change) { SetXPosition(_currentPosition.x + change); }

void SettingsSubMenu::Activate(bool active) {
    if (active)
        EnableInput();
    else
        DisableInput();
}

}  // namespace game

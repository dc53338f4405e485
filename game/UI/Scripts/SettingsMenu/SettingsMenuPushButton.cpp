/*
 * Adds a press and release effect to the hover scaling, using the same scale tween.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuPushButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuPushButton)

void SettingsMenuPushButton::OnDisable() {
    SettingsMenuButton::OnDisable();
    _scaleTween.Kill(true);
}

void SettingsMenuPushButton::Mouse0Down() {
    SettingsMenuButton::Mouse0Down();
    if (_isMouseEntered && InputService::IsMousingMenus) ScaleTo(0.98f, 0.11f, engine::Ease::OutSine);
}

void SettingsMenuPushButton::Mouse0Up() {
    SettingsMenuButton::Mouse0Up();
    // Returns to the hover size, not to 1, because the pointer is still on the button; leaving it
    // handles the shrink.
    if (_isMouseEntered && InputService::IsMousingMenus) ScaleTo(1.05f, 0.15f, engine::Ease::OutSine);
}

}  // namespace game

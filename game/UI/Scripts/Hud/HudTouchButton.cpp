#include "game/UI/Scripts/Hud/HudTouchButton.h"

#include "engine/ui/Image.h"

namespace game {

void HudTouchButton::Describe(engine::Fields<HudTouchButton>& f) { f("image", &HudTouchButton::image); }

void HudTouchButton::OnEnable() {
    GameplayInput::OnEnable();
    EnableInput();
}

void HudTouchButton::OnDisable() {
    GameplayInput::OnDisable();
    DisableInput();
}

void HudTouchButton::OnPointerEnter(const engine::PointerEventData&) { IsMouseEntered = true; }

void HudTouchButton::OnPointerExit(const engine::PointerEventData&) {
    IsMouseEntered = false;
    SetImageColor(kIdleColor);
}

void HudTouchButton::OnPointerDown(const engine::PointerEventData&) {
    Press();
    IsMouseEntered = false;
    SetImageColor(kPressedColor);
}

void HudTouchButton::SetImageColor(const engine::Color& color) const {
    if (image) image->setColor(color);
}

}  // namespace game

/*
 * Connects a row's selection to its sub-menu, which holds the position and length; the row keeps
 * no copy and asks for them each time. Every use checks the pointer, so a row without a sub-menu
 * still highlights and reports zeros.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuListButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioService.h"
#include "game/UI/Scripts/SettingsMenu/SettingsSubMenu.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuListButton)

void SettingsMenuListButton::Describe(engine::Fields<SettingsMenuListButton>& f) {
    f.Inherit<SettingsMenuButton>();
    f("menu", &SettingsMenuListButton::menu);
}

void SettingsMenuListButton::OnEnable() {
    SettingsMenuButton::OnEnable();
    if (!menu) return;
    menu->Setup(2);
    // Removing first prevents a double subscription, which would report each move twice.
    menu->OnUpdatePosition.Remove(this, &SettingsMenuListButton::UpdatePosition);
    menu->OnUpdatePosition.Add(this, &SettingsMenuListButton::UpdatePosition);
    menu->Activate(false);
}

void SettingsMenuListButton::OnDisable() {
    SettingsMenuButton::OnDisable();
    if (menu) menu->OnUpdatePosition.Remove(this, &SettingsMenuListButton::UpdatePosition);
}

void SettingsMenuListButton::OnPointerEntered() {
    SettingsMenuButton::OnPointerEntered();
    if (menu) menu->Activate(true);
}

void SettingsMenuListButton::OnPointerExited() {
    SettingsMenuButton::OnPointerExited();
    if (menu) menu->Activate(false);
}

void SettingsMenuListButton::ChangeValue(int change) {
    if (menu) menu->UpdateXPosition(change);
    // The click does not depend on the move: it also sounds when the step is clamped at an end.
    AudioService::PlaySound("audio_ui_general_click");
}

// Empty instead of pure virtual because this class is itself registered as a component; rows that
// react to moves override it.
void SettingsMenuListButton::UpdatePosition(glm::ivec2) {}

int SettingsMenuListButton::Position() const { return menu ? menu->GetPosition().x : 0; }

int SettingsMenuListButton::Length() const { return menu ? menu->GetLength() : 0; }

}  // namespace game

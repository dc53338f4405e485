/*
 * Sends every request to leave, whether a press, the second button, Start or Decline, into
 * CloseMenu, whose flag and confirmation check decide if it goes through. CloseScreen is the
 * virtual last step, so a subclass can close another screen and still keep the guard, the sound
 * and the input switch-off.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuBackButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/PlayerMenu/ConfirmMenu.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuBackButton)

void SettingsMenuBackButton::Describe(engine::Fields<SettingsMenuBackButton>& f) {
    f.Inherit<SettingsMenuPushButton>();
    f("closeButton", &SettingsMenuBackButton::closeButton);
}

void SettingsMenuBackButton::OnEnable() {
    SettingsMenuPushButton::OnEnable();
    _closing = false;
    if (!closeButton) return;
    // Removing before adding leaves one subscription even if an enable repeats without a disable
    // between.
    closeButton->OnPressed.Remove(this, &SettingsMenuBackButton::CloseButtonPressed);
    closeButton->OnPressed.Add(this, &SettingsMenuBackButton::CloseButtonPressed);
}

void SettingsMenuBackButton::OnDisable() {
    SettingsMenuPushButton::OnDisable();
    if (closeButton) closeButton->OnPressed.Remove(this, &SettingsMenuBackButton::CloseButtonPressed);
}

void SettingsMenuBackButton::EarlyStartDown() { CloseMenu(); }

void SettingsMenuBackButton::EarlyDeclineDown() { CloseMenu(); }

void SettingsMenuBackButton::OnButtonPressed() {
    SettingsMenuPushButton::OnButtonPressed();
    CloseMenu();
}

void SettingsMenuBackButton::CloseButtonPressed(BaseButton*) { CloseMenu(); }

void SettingsMenuBackButton::CloseMenu() {
    if (_closing || ConfirmMenu::IsOpen()) return;
    // Raised before CloseScreen runs, so a request arriving during the close returns above; only
    // the next OnEnable lowers it.
    _closing = true;
    AudioService::PlaySound("audio_ui_general_back");
    DisableInput();
    CloseScreen();
}

void SettingsMenuBackButton::CloseScreen() { MenuService::CloseSettings(); }

}  // namespace game

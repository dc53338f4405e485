/*
 * Builds on the settings push button's looks, adding the text ground on enter and exit and the
 * opening of a web address on a press.
 */
#include "game/UI/Scripts/MainMenu/MenuLinkButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/os/AddressOpener.h"
#include "game/Audio/AudioService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MenuLinkButton)

void MenuLinkButton::Describe(engine::Fields<MenuLinkButton>& f) {
    f.Inherit<SettingsMenuPushButton>();
    f("link", &MenuLinkButton::link);
    f("textBG", &MenuLinkButton::textBG);
}

void MenuLinkButton::Start() { gameObject()->SetActive(false); }

void MenuLinkButton::ShowEntered() {
    SettingsMenuPushButton::OnPointerEntered();
    if (textBG) textBG->setEnabled(true);
}

void MenuLinkButton::ShowExited() {
    SettingsMenuPushButton::OnPointerExited();
    if (textBG) textBG->setEnabled(false);
}

void MenuLinkButton::OnPointerEntered() {
    ShowEntered();
    // The sound depends on the object's name, so renaming the object can silence or add it.
    if (name().find("Discord") != std::string::npos) AudioService::PlaySound("audio_ui_general_navigate");
}

void MenuLinkButton::OnPointerExited() { ShowExited(); }

void MenuLinkButton::AcceptDown() {
    // An accept is ignored unless this button is the entered one. The link then opens on the way
    // down, without waiting for the release.
    if (!_isEntered) return;
    SettingsMenuPushButton::AcceptDown();
    OnButtonPressed();
}

void MenuLinkButton::OnButtonPressed() {
    PressLook();
    // The opener refuses anything but a web address and never goes through a shell.
    engine::AddressOpener::Open(link);
}

}  // namespace game

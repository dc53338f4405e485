/*
 * Derives both the label and the stored flag from the sub-menu's position, the one state.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuOnOffButton.h"

#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/SettingsMenu/SettingsSubMenu.h"

namespace game {

void SettingsMenuOnOffButton::OnEnable() {
    SettingsMenuArrowListButton::OnEnable();
    // Clamping makes a single step enough: from 0 or 1, +1 ends at 1 and -1 ends at 0.
    if (menu) menu->UpdateXPosition(EnableStep());
    ShowValue();
    CheckArrows();
}

void SettingsMenuOnOffButton::ChangeValue(int change) {
    SettingsMenuArrowListButton::ChangeValue(change);
    ShowValue();
    WriteSetting(IsOn());
}

void SettingsMenuOnOffButton::ShowValue() {
    if (valueText) valueText->setKey(Position() == 1 ? "Settings.On" : "Settings.Off");
}

}  // namespace game

/*
 * Looks the settings screen up at each press and keeps no pointer to it. Without a menu service
 * the screen is null, which OpenScreenInstead logs, leaving the current menu on.
 */
#include "game/UI/Scripts/MainMenu/MainMenuSettingsButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MainMenuSettingsButton)

void MainMenuSettingsButton::Describe(engine::Fields<MainMenuSettingsButton>& f) {
    f.Inherit<MainMenuButton>();
    f("menu", &MainMenuSettingsButton::menu);
}

void MainMenuSettingsButton::OnButtonPressed() {
    MainMenuButton::OnButtonPressed();
    OpenScreenInstead(menu, MenuService::Instance ? MenuService::Instance->settingsMenu : nullptr, "settings");
}

}  // namespace game

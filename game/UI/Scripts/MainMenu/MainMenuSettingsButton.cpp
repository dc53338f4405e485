#include "game/UI/Scripts/MainMenu/MainMenuSettingsButton.h"

#include "engine/core/Log.h"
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
    MenuInput* settings = MenuService::Instance ? MenuService::Instance->settingsMenu : nullptr;
    if (!settings) {
        engine::Log::Warning("MainMenuSettingsButton: the settings screen is not part of this build; nothing opens");
        return;
    }
    if (menu) menu->TurnOff();
    settings->TurnOn();
}

}  // namespace game

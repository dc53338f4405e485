/*
 * Picks the action by area: the main menu branch quits and returns early, while elsewhere the
 * pause menu is closed before the change of area is asked for.
 */
#include "game/UI/Scripts/MainMenu/MainMenuQuitButton.h"

#include "engine/core/Application.h"
#include "engine/data/TypeRegistry.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MainMenuQuitButton)

void MainMenuQuitButton::Describe(engine::Fields<MainMenuQuitButton>& f) { f.Inherit<MainMenuButton>(); }

void MainMenuQuitButton::OnButtonPressed() {
    MainMenuButton::OnButtonPressed();
    if (InstanceService::IsMainMenu()) {
        engine::Application::Quit();
        return;
    }
    MenuService::CheckToPause();
    InstanceService::ChangeToMainMenu(false);
}

}  // namespace game

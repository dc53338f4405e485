/*
 * Swaps the menu for the credits after the shared press. The credits are a plain game object and
 * not a MenuInput, so SetActive shows them here instead of OpenScreenInstead.
 */
#include "game/UI/Scripts/MainMenu/MainMenuCreditsButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MainMenuCreditsButton)

void MainMenuCreditsButton::Describe(engine::Fields<MainMenuCreditsButton>& f) {
    f.Inherit<MainMenuButton>();
    f("menu", &MainMenuCreditsButton::menu);
    f("credits", &MainMenuCreditsButton::credits);
}

void MainMenuCreditsButton::OnButtonPressed() {
    MainMenuButton::OnButtonPressed();
    if (menu) menu->TurnOff();
    if (credits) credits->SetActive(true);
}

}  // namespace game

/*
 * Adds a single call to the menu service's CheckToPause, made after the shared press has played
 * the select sound.
 */
#include "game/UI/Scripts/MainMenu/MainMenuUnpauseButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MainMenuUnpauseButton)

void MainMenuUnpauseButton::Describe(engine::Fields<MainMenuUnpauseButton>& f) { f.Inherit<MainMenuButton>(); }

void MainMenuUnpauseButton::OnButtonPressed() {
    MainMenuButton::OnButtonPressed();
    MenuService::CheckToPause();
}

}  // namespace game

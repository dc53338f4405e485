/*
 * Switches input on whenever the menu is enabled and hands an early decline to MenuService, after
 * the base class has handled each.
 */
#include "game/UI/Scripts/PlayerMenu/Journal/TempJournalMenu.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(TempJournalMenu)

void TempJournalMenu::OnEnable() {
    MenuInput::OnEnable();
    EnableInput();
}

void TempJournalMenu::EarlyDeclineDown() {
    MenuInput::EarlyDeclineDown();
    MenuService::CheckToPlayerMenu();
}

}  // namespace game

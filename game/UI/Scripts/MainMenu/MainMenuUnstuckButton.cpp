/*
 * Closes the pause menu, then teleports the player unit to the position InstanceService holds.
 * Passing None as the direction keeps the current facing, and without a player unit the move is
 * skipped.
 */
#include "game/UI/Scripts/MainMenu/MainMenuUnstuckButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MainMenuUnstuckButton)

void MainMenuUnstuckButton::Describe(engine::Fields<MainMenuUnstuckButton>& f) { f.Inherit<MainMenuButton>(); }

void MainMenuUnstuckButton::OnButtonPressed() {
    MainMenuButton::OnButtonPressed();
    MenuService::CheckToPause();
    if (PlayerUnit* detective = PlayerUnit::Instance.get())
        detective->TeleportToPosition(InstanceService::PlayerSavePosition, MovingUnit::FacingDirection::None);
}

}  // namespace game

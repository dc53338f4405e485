/*
 * Follows menu focus by listening for its changes from OnEnable until OnDisable.
 */
#include "game/UI/Scripts/PlayerMenu/Inventory/InventoryScrollGrid.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InventoryScrollGrid)

void InventoryScrollGrid::Describe(engine::Fields<InventoryScrollGrid>& f) {
    f.Inherit<BaseInventoryScrollGrid>();
    f("topBarMenu", &InventoryScrollGrid::topBarMenu);
}

void InventoryScrollGrid::OnEnable() {
    BaseInventoryScrollGrid::OnEnable();
    OnChangeCurrentMenu.Add(this, &InventoryScrollGrid::FollowFocus);
}

void InventoryScrollGrid::OnDisable() {
    OnChangeCurrentMenu.Remove(this, &InventoryScrollGrid::FollowFocus);
    BaseInventoryScrollGrid::OnDisable();
}

void InventoryScrollGrid::FollowFocus() {
    // The null check matters: with no top-bar menu set and none focused, the comparison alone
    // would hold and turn input on.
    if (topBarMenu && CurrentMenu() == topBarMenu) EnableInput();
    else DisableInput();
}

}  // namespace game

#pragma once
// InventoryScrollGrid: the inventory screen's grid. While shown it takes input exactly while its
// top-bar menu has the focus, so a menu opened over the screen silences it. It should ignore the
// focus hierarchy itself (IgnoreFocusHeirachy), or taking input would take the focus from the menu
// it follows.
#include "game/UI/Scripts/PlayerMenu/Inventory/BaseInventoryScrollGrid.h"

namespace game {

class InventoryScrollGrid : public BaseInventoryScrollGrid {
public:
    MenuInput* topBarMenu = nullptr;

    static void Describe(engine::Fields<InventoryScrollGrid>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowFocus();
};

}  // namespace game

#pragma once
// BaseInventoryScrollGrid: a grid of gridCount inventory slots filled in order from a list of
// items, row by row; the slots after the last item stay empty. The description box shows the item
// of the chosen slot and hides for an empty one or none.
#include <map>
#include <utility>
#include <vector>

#include "game/UI/Scripts/PlayerMenu/DescriptionScrollGrid.h"

namespace game {

class InventoryItem;
class InventorySlotButton;

class BaseInventoryScrollGrid : public DescriptionScrollGrid {
public:
    /// The slots by (column, row), rebuilt by every set-up.
    std::map<std::pair<int, int>, InventorySlotButton*> inventorySlots;
    int gridCount = 30;

    static void Describe(engine::Fields<BaseInventoryScrollGrid>& f);

    void SetupGrid(const std::vector<const InventoryItem*>& entries);
    void UpdateDescriptionPage() override;

private:
    const InventoryItem* CurrentItem() const;
};

}  // namespace game

/*
 * Turns a list of items into rows of buttons, asking the base class for as many buttons as there
 * are items and then handing the items out in order.
 */
#include "game/UI/Scripts/PlayerMenu/Inventory/BaseInventoryVerticalMenu.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/Scripts/PlayerMenu/Inventory/VerticalInventoryButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(BaseInventoryVerticalMenu)

void BaseInventoryVerticalMenu::Describe(engine::Fields<BaseInventoryVerticalMenu>& f) {
    f.Inherit<BaseScrollGridMenu>();
}

void BaseInventoryVerticalMenu::SetupGrid(const std::vector<const InventoryItem*>& entries) {
    PreSetupGrid(static_cast<int>(entries.size()));
    inventorySlots.clear();
    std::size_t next = 0;
    for (std::size_t row = 0; row < buttonRows.size(); ++row) {
        for (std::size_t column = 0; column < buttonRows[row].items.size(); ++column, ++next) {
            auto* entryRow = dynamic_cast<VerticalInventoryButton*>(buttonRows[row].items[column]);
            inventorySlots[{static_cast<int>(column), static_cast<int>(row)}] = entryRow;
            // A cell past the last item still gets a call, with null, which makes the row show its
            // "None" label: 3 entries over 4 cells leave the fourth like that.
            if (entryRow) entryRow->SetupEntry(next < entries.size() ? entries[next] : nullptr);
        }
    }
    PostSetupGrid();
}

}  // namespace game

/*
 * Fills the cells of a grid with inventory items and reads the chosen one back for the description
 * box. SetupGrid walks the base class's button rows between its pre and post steps and hands each
 * slot an item or empties it. UpdateDescriptionPage then asks the current slot for its item, so
 * the slots are the record of what is shown.
 */
#include "game/UI/Scripts/PlayerMenu/Inventory/BaseInventoryScrollGrid.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/UI/Scripts/PlayerMenu/Inventory/InventorySlotButton.h"
#include "game/UI/Scripts/PlayerMenu/MenuDescriptionBox.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(BaseInventoryScrollGrid)

void BaseInventoryScrollGrid::Describe(engine::Fields<BaseInventoryScrollGrid>& f) {
    f.Inherit<DescriptionScrollGrid>();
    f("gridCount", &BaseInventoryScrollGrid::gridCount);
}

void BaseInventoryScrollGrid::SetupGrid(const std::vector<const InventoryItem*>& entries) {
    PreSetupGrid(gridCount);
    inventorySlots.clear();
    std::size_t next = 0;
    for (std::size_t row = 0; row < buttonRows.size(); ++row) {
        for (std::size_t column = 0; column < buttonRows[row].items.size(); ++column) {
            auto* slot = dynamic_cast<InventorySlotButton*>(buttonRows[row].items[column]);
            // A cell that is no inventory slot is stored as null, so check pointers read from this
            // map.
            inventorySlots[{static_cast<int>(column), static_cast<int>(row)}] = slot;
            const InventoryItem* entry = next < entries.size() ? entries[next] : nullptr;
            // Counts cells, not filled slots: with 7 entries in rows of 5, row 1 takes entries 5
            // and 6 and empties its other three.
            ++next;
            if (!slot) continue;
            if (entry) slot->SetupEntry(entry);
            else slot->DeSetup();
        }
    }
    PostSetupGrid();
}

const InventoryItem* BaseInventoryScrollGrid::CurrentItem() const {
    BaseButton* button = nullptr;
    if (!GetCurrentButton(button)) return nullptr;
    const auto* slot = dynamic_cast<const InventorySlotButton*>(button);
    return slot ? slot->GetItem() : nullptr;
}

void BaseInventoryScrollGrid::UpdateDescriptionPage() {
    if (!descriptionBox) return;
    const InventoryItem* item = CurrentItem();
    descriptionBox->gameObject()->SetActive(item != nullptr);
    if (item) descriptionBox->UpdateInfo(item);
}

}  // namespace game

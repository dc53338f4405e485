#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"

#include "engine/core/RunStatics.h"

namespace game {

engine::OrderedMap<std::string, int> PlayerInventory::itemCounts;
std::map<std::string, InventoryItem*> PlayerInventory::items;

CASEBOOK_RESET_EACH_RUN([] {
    PlayerInventory::itemCounts.clear();
    PlayerInventory::items.clear();
})

int PlayerInventory::GetItemCount(const InventoryItem* item) { return item ? GetItemCount(item->assetName()) : 0; }

int PlayerInventory::GetItemCount(const std::string& itemName) {
    if (!items.contains(itemName)) return 0;
    const auto count = itemCounts.find(itemName);
    return count == itemCounts.end() ? 0 : count->second;
}

}  // namespace game

#pragma once
// PlayerInventory: the process-wide store of what the detective owns. `items` is the item
// catalogue by asset name and `itemCounts` the owned count of each (0: not owned).
#include <map>
#include <string>

#include "engine/core/OrderedMap.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"

namespace game {

class PlayerInventory {
public:
    PlayerInventory() = delete;

    /// 0 for no item or an item outside the catalogue, else its owned count.
    static int GetItemCount(const InventoryItem* item);
    /// 0 for a name outside the catalogue.
    static int GetItemCount(const std::string& itemName);

    static engine::OrderedMap<std::string, int> itemCounts;
    static std::map<std::string, InventoryItem*> items;
};

}  // namespace game

#pragma once
// PlayerInventory: the process-wide store of what the detective owns. `items` is the item
// catalogue by asset name and `itemCounts` the owned count of each (0: not owned). AddItem is the
// one way to give an item; the item popup and the toasts hear of it through OnItemAdded.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"
#include "game/Gameplay/PlayerSystems/Inventory/ItemGroup.h"

namespace game {

class PlayerInventory {
public:
    PlayerInventory() = delete;

    /// Builds the catalogue from the records under "Items" (sub-folders included) and the four
    /// groups from their sub-folders; every item starts at 0. Run once at start-up.
    static void SetupInventory();

    /// Gives `count` of `item`: opens its popup at once unless `delayNotification`; an owned word
    /// stays at 1 and raises nothing; a new non-word item given during a scripted sequence queues
    /// its popup; then the count grows and, unless `killNotification`, OnItemAdded is raised.
    /// No item, an item outside the catalogue or a count of zero or less is logged and ignored.
    static void AddItem(const InventoryItem* item, int count, bool delayNotification = false,
                        bool killNotification = false);
    /// The count falls by `count`, never below 0.
    static void RemoveItem(const InventoryItem* item, int count);
    /// Removes `count` only when that many are owned; false (and no change) otherwise.
    static bool TryRemoveItem(const InventoryItem* item, int count);

    /// 0 for no item or an item outside the catalogue, else its owned count.
    static int GetItemCount(const InventoryItem* item);
    /// 0 for a name outside the catalogue.
    static int GetItemCount(const std::string& itemName);
    static bool HasItem(const InventoryItem* item);
    /// The catalogue item of that name, or none.
    static InventoryItem* GetItem(const std::string& key);
    /// The items of the group of that type (the groups are the sub-folders); None gives none.
    static std::vector<InventoryItem*> GetAllItemsOfType(InventoryItem::ItemType itemType);
    /// Every owned catalogue item of that word class, in catalogue order.
    static std::vector<InventoryItem*> GetAllOwnedWordsOfType(InventoryItem::WordType wordType);
    /// Every catalogue item of that word class, owned or not, in catalogue order.
    static std::vector<InventoryItem*> GetAllWordsOfType(InventoryItem::WordType wordType);
    static int GetTotalItemCount();

    /// A copy of the counts, for the save record.
    static engine::OrderedMap<std::string, int> SaveInventory();
    /// Every count becomes 0, then the saved counts of catalogue items are applied; names the
    /// catalogue lacks are ignored, and no map leaves everything at 0.
    static void LoadInventory(const engine::OrderedMap<std::string, int>* savedCounts);

    static engine::OrderedMap<std::string, int> itemCounts;
    static engine::OrderedMap<std::string, InventoryItem*> items;  // in load order
    static ItemGroup<InventoryItem> evidenceItems;
    static ItemGroup<InventoryItem> questItems;
    static ItemGroup<InventoryItem> keyItems;
    static ItemGroup<InventoryItem> wordItems;
    /// (item name, added count).
    static engine::Event<const std::string&, int> OnItemAdded;

private:
    static bool InCatalogue(const InventoryItem* item);
    static void QueuePopup(const InventoryItem* item);
    static std::vector<InventoryItem*> WordsOfType(InventoryItem::WordType wordType, bool ownedOnly);
};

}  // namespace game

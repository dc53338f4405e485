/*
 * Keeps the item catalogue and how many of each item the player owns, both keyed by asset name and
 * shared as static state. SetupInventory has to run first: it loads the catalogue and gives each
 * item a zero count, and adding, removing, counting and loading a save all ignore names it did not
 * find. Gains go through AddItem, which also drives the popup and the OnItemAdded event; removals
 * and loads change counts silently.
 */
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/PlayerMenu/GetItem/GetItemMenu.h"

namespace game {

engine::OrderedMap<std::string, int> PlayerInventory::itemCounts;
engine::OrderedMap<std::string, InventoryItem*> PlayerInventory::items;
ItemGroup<InventoryItem> PlayerInventory::evidenceItems;
ItemGroup<InventoryItem> PlayerInventory::questItems;
ItemGroup<InventoryItem> PlayerInventory::keyItems;
ItemGroup<InventoryItem> PlayerInventory::wordItems;
engine::Event<const std::string&, int> PlayerInventory::OnItemAdded;

// Static tables outlive a single run, so they are emptied here along with the event. Lookups then
// find nothing until SetupInventory fills the catalogue again.
CASEBOOK_RESET_EACH_RUN([] {
    PlayerInventory::itemCounts.clear();
    PlayerInventory::items.clear();
    PlayerInventory::evidenceItems = {};
    PlayerInventory::questItems = {};
    PlayerInventory::keyItems = {};
    PlayerInventory::wordItems = {};
    PlayerInventory::OnItemAdded.Clear();
})

void PlayerInventory::SetupInventory() {
    items = ItemGroup<InventoryItem>::FromFolder("Items").items;
    itemCounts = {};
    // The zero entries matter: LoadInventory restores a count only where one already exists.
    for (const auto& [name, item] : items) itemCounts.emplace(name, 0);
    evidenceItems = ItemGroup<InventoryItem>("Evidence");
    questItems = ItemGroup<InventoryItem>("QuestItems");
    keyItems = ItemGroup<InventoryItem>("KeyItems");
    wordItems = ItemGroup<InventoryItem>("WordItems");
}

// The match is by asset name, not by pointer, and null counts as outside the catalogue.
bool PlayerInventory::InCatalogue(const InventoryItem* item) { return item && items.contains(item->assetName()); }

// The two flags act separately: delayNotification skips only the immediate popup, while
// killNotification stops the queued popup and OnItemAdded but not the immediate one.
void PlayerInventory::AddItem(const InventoryItem* item, int count, bool delayNotification, bool killNotification) {
    if (!InCatalogue(item)) {
        engine::Log::Warning("PlayerInventory: cannot give " + (item ? item->assetName() : std::string("no item")) +
                             ", it is not in the item catalogue");
        return;
    }
    if (count <= 0) {
        engine::Log::Warning("PlayerInventory: " + item->assetName() + " given with a count of " +
                             std::to_string(count) + "; nothing changes");
        return;
    }
    // The popup opens before any other test, also for a word already owned.
    if (!delayNotification) MenuService::OpenGetItemMenu(item);
    int& owned = itemCounts[item->assetName()];
    const bool isWord = item->itemType == InventoryItem::ItemType::Word;
    // An owned word never stacks: its count is put back to 1 and the early return means listeners
    // hear nothing.
    if (isWord && owned >= 1) {
        owned = 1;
        return;
    }
    // Must be tested before the count is raised, since a count of zero is what marks the item as
    // new.
    if (TriggerService::InCutscene && !killNotification && !isWord && owned <= 0) QueuePopup(item);
    owned += count;
    if (!killNotification) OnItemAdded.Invoke(item->assetName(), count);
}

// A new item gained during a scripted sequence waits for the sequence's conversation to end.
void PlayerInventory::QueuePopup(const InventoryItem* item) {
    GetItemMenu* popup = MenuService::Instance ? MenuService::Instance->getItemMenu : nullptr;
    if (!popup) {
        engine::Log::Warning("PlayerInventory: no item popup to queue " + item->assetName() + " for");
        return;
    }
    popup->AddPendingNotification(item);
}

void PlayerInventory::RemoveItem(const InventoryItem* item, int count) {
    if (!InCatalogue(item)) return;
    if (count <= 0) {
        engine::Log::Warning("PlayerInventory: " + item->assetName() + " taken with a count of " +
                             std::to_string(count) + "; nothing changes");
        return;
    }
    int& owned = itemCounts[item->assetName()];
    // Taking more than is owned stops at zero: with 2 owned, removing 5 leaves 0. TryRemoveItem is
    // the all-or-nothing variant.
    owned = std::max(0, owned - count);
}

bool PlayerInventory::TryRemoveItem(const InventoryItem* item, int count) {
    // With 2 owned, asking for 5 gives -3, so it fails and the count stays 2. A negative request
    // passes this test, which is why the sign is checked next.
    if (!InCatalogue(item) || GetItemCount(item) - count < 0) return false;
    if (count <= 0) {
        RemoveItem(item, count);  // logs it; a negative removal must never give items
        return false;
    }
    RemoveItem(item, count);
    return true;
}

int PlayerInventory::GetItemCount(const InventoryItem* item) { return item ? GetItemCount(item->assetName()) : 0; }

int PlayerInventory::GetItemCount(const std::string& itemName) {
    if (!items.contains(itemName)) return 0;
    // Looks up with find, because operator[] would add an entry for a mere query.
    const auto count = itemCounts.find(itemName);
    return count == itemCounts.end() ? 0 : count->second;
}

bool PlayerInventory::HasItem(const InventoryItem* item) { return GetItemCount(item) > 0; }

InventoryItem* PlayerInventory::GetItem(const std::string& key) {
    const auto found = items.find(key);
    return found == items.end() ? nullptr : found->second;
}

// Chosen by the folder group the item was loaded from, not by its own itemType field, and unowned
// items are included.
std::vector<InventoryItem*> PlayerInventory::GetAllItemsOfType(InventoryItem::ItemType itemType) {
    const ItemGroup<InventoryItem>* group = nullptr;
    switch (itemType) {
        case InventoryItem::ItemType::Key: group = &keyItems; break;
        case InventoryItem::ItemType::Quest: group = &questItems; break;
        case InventoryItem::ItemType::Evidence: group = &evidenceItems; break;
        case InventoryItem::ItemType::Word: group = &wordItems; break;
        case InventoryItem::ItemType::None: return {};
    }
    std::vector<InventoryItem*> found;
    for (const auto& [name, item] : group->items) found.push_back(item);
    return found;
}

// Scans the whole catalogue in load order and compares only wordType, so itemType plays no part.
std::vector<InventoryItem*> PlayerInventory::WordsOfType(InventoryItem::WordType wordType, bool ownedOnly) {
    std::vector<InventoryItem*> found;
    for (const auto& [name, item] : items)
        if (item->wordType == wordType && (!ownedOnly || GetItemCount(name) > 0)) found.push_back(item);
    return found;
}

std::vector<InventoryItem*> PlayerInventory::GetAllOwnedWordsOfType(InventoryItem::WordType wordType) {
    return WordsOfType(wordType, true);
}

std::vector<InventoryItem*> PlayerInventory::GetAllWordsOfType(InventoryItem::WordType wordType) {
    return WordsOfType(wordType, false);
}

// Counts distinct catalogue entries, owned or not, rather than what the player carries.
int PlayerInventory::GetTotalItemCount() { return static_cast<int>(items.size()); }

engine::OrderedMap<std::string, int> PlayerInventory::SaveInventory() { return itemCounts; }

// Everything is zeroed first, so items absent from the save, or a null save, end at 0. Saved names
// without a catalogue entry are dropped, and OnItemAdded is not raised.
void PlayerInventory::LoadInventory(const engine::OrderedMap<std::string, int>* savedCounts) {
    for (auto& [name, count] : itemCounts) count = 0;
    if (!savedCounts) return;
    for (const auto& [name, count] : *savedCounts)
        if (const auto entry = itemCounts.find(name); entry != itemCounts.end()) entry->second = count;
}

}  // namespace game

// The inventory's store: the catalogue built from the item folders, giving and taking, and the
// counts a save brings back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::InventoryItem;
using game::PlayerInventory;

// The inventory is static, so the fixture holds no inventory object; what it adds is a fresh
// content folder of items and the list of announcements raised during the test.
class PlayerInventoryTest : public testsupport::EngineFixture {
protected:
    // The item files must be written before SetupInventory runs, because the catalogue is built
    // from them; an item recorded later would be missing from it. The listener is added last and
    // only collects, so a test can compare the announcements in the order they came.
    PlayerInventoryTest() {
        // Two words are of class Object and one is a FirstName, so a list filtered by class has to
        // come out shorter than the list of all three words.
        Record("Items/WordItems/word_lamp.json", R"({"nameKey": "Word.Lamp", "itemType": "Word", "wordType": "Object"})");
        Record("Items/WordItems/word_anna.json", R"({"itemType": "Word", "wordType": "FirstName"})");
        Record("Items/WordItems/word_boat.json", R"({"itemType": "Word", "wordType": "Object"})");
        Record("Items/KeyItems/key_hut.json", R"({"itemType": "Key"})");
        Record("Items/Evidence/ev_rope.json", R"({"itemType": "Evidence"})");
        // Filed as a key but kept in the quest folder: the groups are the folders.
        Record("Items/QuestItems/quest_map.json", R"({"itemType": "Key"})");
        PlayerInventory::SetupInventory();
        PlayerInventory::OnItemAdded.Add([this](const std::string& name, int count) { raised.emplace_back(name, count); });
    }

    // The fields text is joined in as it stands, without escaping, so it must be a whole JSON
    // object. The file's name without its extension becomes the name the tests look the item up
    // by: Items/KeyItems/key_hut.json is found as key_hut.
    void Record(const std::string& path, const std::string& fields) {
        content().Write("resources/" + path, R"({"type": "InventoryItem", "fields": )" + fields + "}");
    }
    static InventoryItem* Item(const std::string& name) { return PlayerInventory::GetItem(name); }
    // Turns a list of items into their names in the same order, so a comparison checks order as
    // well as content and a failure prints readable names. The list must hold no null pointers.
    static std::vector<std::string> Names(const std::vector<InventoryItem*>& list) {
        std::vector<std::string> names;
        for (const InventoryItem* item : list) names.push_back(item->assetName());
        return names;
    }

    std::vector<std::pair<std::string, int>> raised;
};

TEST_F(PlayerInventoryTest, TheCatalogueHoldsEveryItemAtZeroAndTheGroupsAreTheFolders) {
    // Six is three words, one key, one piece of evidence and one quest item.
    EXPECT_EQ(PlayerInventory::GetTotalItemCount(), 6);
    for (const auto& [name, count] : PlayerInventory::itemCounts) EXPECT_EQ(count, 0) << name;
    // quest_map also has the item type Key in its file, so finding key_hut alone here shows that
    // the folder decides the group and not the field.
    EXPECT_EQ(Names(PlayerInventory::GetAllItemsOfType(InventoryItem::ItemType::Key)), std::vector<std::string>{"key_hut"});
    EXPECT_EQ(Names(PlayerInventory::GetAllItemsOfType(InventoryItem::ItemType::Quest)),
              std::vector<std::string>{"quest_map"});
    EXPECT_EQ(PlayerInventory::GetAllItemsOfType(InventoryItem::ItemType::Word).size(), 3u);
    EXPECT_TRUE(PlayerInventory::GetAllItemsOfType(InventoryItem::ItemType::None).empty());
    // An unknown name gives a null item, yet the count by name answers 0 for it, so counting needs
    // no lookup first.
    EXPECT_EQ(Item("no_such_item"), nullptr);
    EXPECT_EQ(PlayerInventory::GetItemCount("no_such_item"), 0);
}

TEST_F(PlayerInventoryTest, GivingFollowsTheWordAndSilenceRules) {
    InventoryItem* lamp = Item("word_lamp");
    InventoryItem* key = Item("key_hut");
    PlayerInventory::AddItem(lamp, 1, true);
    PlayerInventory::AddItem(lamp, 3, true);  // an owned word stays at one and says nothing
    PlayerInventory::AddItem(key, 2, true);
    PlayerInventory::AddItem(key, 1, true, true);  // silent: counted, not announced
    EXPECT_EQ(PlayerInventory::GetItemCount(lamp), 1);
    EXPECT_EQ(PlayerInventory::GetItemCount(key), 3);
    // Four gifts leave two announcements: the second lamp changed nothing and the last key was
    // silent. The key's count is still 3, from 2 announced and 1 silent.
    EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"word_lamp", 1}, {"key_hut", 2}}));
}

TEST_F(PlayerInventoryTest, BadCountsAndUnknownItemsChangeNothing) {
    // The capture has to exist before the bad calls, since the messages are looked for in it
    // afterwards.
    engine::LogCapture log;
    InventoryItem* key = Item("key_hut");
    PlayerInventory::AddItem(key, 0, true);
    PlayerInventory::AddItem(key, -2, true);
    PlayerInventory::AddItem(nullptr, 1, true);
    PlayerInventory::AddItem(key, 2, true);
    // A negative count must be turned away before any arithmetic: 2 minus -5 would make 7 keys out
    // of a removal. TryRemoveItem has the same trap, as owning 2 would pass a plain "at least -5"
    // check.
    PlayerInventory::RemoveItem(key, -5);
    EXPECT_FALSE(PlayerInventory::TryRemoveItem(key, -5));
    EXPECT_EQ(PlayerInventory::GetItemCount(key), 2);
    // The one announcement belongs to the valid gift of 2; neither the refused gifts nor the
    // refused removals raise the event.
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_TRUE(log.Contains("key_hut given with a count of 0"));
    EXPECT_TRUE(log.Contains("key_hut given with a count of -2"));
}

TEST_F(PlayerInventoryTest, TakingNeverGoesBelowZeroAndTryRemoveTakesAllOrNothing) {
    InventoryItem* rope = Item("ev_rope");
    PlayerInventory::AddItem(rope, 2, true);
    // Three are asked for and two are owned, so nothing is taken. Asking for exactly two then
    // succeeds, which fixes the limit as "at least as many as asked".
    EXPECT_FALSE(PlayerInventory::TryRemoveItem(rope, 3));
    EXPECT_EQ(PlayerInventory::GetItemCount(rope), 2);
    EXPECT_TRUE(PlayerInventory::TryRemoveItem(rope, 2));
    EXPECT_FALSE(PlayerInventory::HasItem(rope));
    PlayerInventory::AddItem(rope, 2, true);
    // The plain RemoveItem accepts the same excess that TryRemoveItem refuses and stops at zero: 2
    // owned, 3 removed, 0 left.
    PlayerInventory::RemoveItem(rope, 3);
    EXPECT_EQ(PlayerInventory::GetItemCount(rope), 0);
}

TEST_F(PlayerInventoryTest, OwnedWordsOfAClassComeInCatalogueOrder) {
    PlayerInventory::AddItem(Item("word_boat"), 1, true, true);
    PlayerInventory::AddItem(Item("word_lamp"), 1, true, true);
    PlayerInventory::AddItem(Item("word_anna"), 1, true, true);
    // The expected order is read from the full list of the class instead of being written out, so
    // the test demands that both lists agree without saying which word comes first.
    const auto all = Names(PlayerInventory::GetAllWordsOfType(InventoryItem::WordType::Object));
    EXPECT_EQ(Names(PlayerInventory::GetAllOwnedWordsOfType(InventoryItem::WordType::Object)), all);
    // Without this size check two empty lists would also count as equal. It shows too that
    // word_anna, a FirstName, stays out.
    EXPECT_EQ(all.size(), 2u);
    PlayerInventory::RemoveItem(Item("word_boat"), 1);
    // A word whose count falls to zero leaves the owned list although it stays in the catalogue.
    EXPECT_EQ(Names(PlayerInventory::GetAllOwnedWordsOfType(InventoryItem::WordType::Object)),
              std::vector<std::string>{"word_lamp"});
}

TEST_F(PlayerInventoryTest, ASavedMapReplacesEveryCountAndItsStrangersAreIgnored) {
    PlayerInventory::AddItem(Item("key_hut"), 4, true);
    // The saved map leaves out key_hut on purpose: its 4 must become 0, because loading replaces
    // the counts and does not merge them.
    const engine::OrderedMap<std::string, int> saved{{"ev_rope", 2}, {"retired_item", 7}};
    PlayerInventory::LoadInventory(&saved);
    EXPECT_EQ(PlayerInventory::GetItemCount("ev_rope"), 2);
    EXPECT_EQ(PlayerInventory::GetItemCount("key_hut"), 0);
    // The map itself is searched because GetItemCount answers 0 for unknown names and could not
    // tell an ignored entry from a stored one.
    EXPECT_FALSE(PlayerInventory::itemCounts.contains("retired_item"));
    const auto copy = PlayerInventory::SaveInventory();
    // Loading a null map clears the counts. The copy was taken before this, so it can show that it
    // does not follow the live map.
    PlayerInventory::LoadInventory(nullptr);
    EXPECT_EQ(PlayerInventory::GetItemCount("ev_rope"), 0);
    EXPECT_EQ(copy.at("ev_rope"), 2);  // the save's copy is its own
}

}  // namespace

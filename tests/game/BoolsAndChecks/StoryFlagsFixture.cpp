/*
 * Builds a small content world in two stages. The constructor writes record and conversation
 * files, and SetupWorld later loads the flags and conditions and fills the static stores that
 * conditions read. Between the two, a subclass or test can add its own records with Record; they
 * have to be written before SetupWorld to be picked up. The stores are static members of the game
 * classes, so changes to them are shared by whatever code reads them during a test.
 */
#include "tests/game/BoolsAndChecks/StoryFlagsFixture.h"

#include "engine/data/ResourceDatabase.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"

namespace testsupport {

StoryFlagsFixture::StoryFlagsFixture() {
    Record("Bools/b_on.json", "StateBool", R"({"data": {"Value": true, "Description": "set by the fixture"}})");
    Record("Bools/Act1/b_off.json", "StateBool", R"({"data": {"Value": false}})");
    // The value is true on purpose: if a flag outside Bools were read by mistake, the answer would
    // differ from the false that a missing flag gives.
    Record("Elsewhere/b_stray.json", "StateBool", R"({"data": {"Value": true}})");
    Record("Items/item_letter.json", "InventoryItem", R"({"nameKey": "Item.Letter", "itemType": "Quest"})");
    Record("Items/item_never.json", "InventoryItem", R"({"nameKey": "Item.Never"})");
    // Has a record and a count of 5 below, but is left out of PlayerInventory::items.
    Record("Items/item_uncatalogued.json", "InventoryItem");
    Record("Items/word_first.json", "InventoryItem", R"({"itemType": "Word", "wordType": "FirstName"})");
    Record("Items/word_last.json", "InventoryItem", R"({"itemType": "Word", "wordType": "LastName"})");
    Record("Deductions/ded_done.json", "DeductionSO");
    Record("Deductions/ded_open.json", "DeductionSO");
    Record("Characters/char_named.json", "DialogueCharacter",
           R"({"Id": "Named", "firstNameCorrect": "word_first", "lastNameCorrect": "word_last"})");
    Record("Characters/char_wrong.json", "DialogueCharacter",
           R"({"Id": "Wrong", "firstNameCorrect": "word_first", "lastNameCorrect": "word_last"})");
    Record("Characters/char_nameless.json", "DialogueCharacter", R"({"Id": "Nameless"})");
    content().Write("resources/Conversations/conv_played.txt", "SPEECH\n");
    content().Write("resources/Conversations/conv_new.txt", "SPEECH\n");
}

// The JSON is joined from plain text without escaping, so fields must be a complete JSON object
// and type must not contain quotes.
void StoryFlagsFixture::Record(const std::string& relativePath, const std::string& type, const std::string& fields) {
    content().Write("resources/" + relativePath, R"({"type": ")" + type + R"(", "fields": )" + fields + "}");
}

void StoryFlagsFixture::SetupWorld() {
    game::BoolService::Setup();
    for (const char* name : {"item_letter", "item_never", "word_first", "word_last"})
        game::PlayerInventory::items[name] = engine::Resources::Load<game::InventoryItem>(name);
    // Assigning the whole map drops counts from earlier, unlike the entries around it, which are
    // set one by one.
    game::PlayerInventory::itemCounts = {{"item_letter", 2}, {"item_never", 0}, {"item_uncatalogued", 5}};
    // Indexing creates the entry. ded_open gets none here, so it counts as not completed.
    game::DeductionWordMenu::currentAnswers["ded_done"].Completed = true;
    game::SuspectService::suspectCharacters["Named"] = game::SuspectCharacter("word_first", "word_last");
    // The same two words as for Named but in swapped places, so a check that ignored which is the
    // first name and which the last would wrongly pass.
    game::SuspectService::suspectCharacters["Wrong"] = game::SuspectCharacter("word_last", "word_first");
    game::DialogueService::_conversationDict["conv_played"].Plays = 2;
}

}  // namespace testsupport

// The suspect store's rules on the real services scene and the demo's characters: who can be
// named now, the store order, records of characters that no longer exist, and saved word names
// the catalogue lacks.
#include <gtest/gtest.h>

#include "engine/data/ResourceDatabase.h"
#include "game/Dialogue/CharactersService.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "tests/support/ServicesFixture.h"

namespace {

using game::SuspectService;

// Helpers shared by the tests: one fetches demo characters, the other fills the static item counts
// directly, with no pickup played through.
class SuspectStore : public menusvc::ServicesFixture {
protected:
    // The loaded pointer is dereferenced unchecked, so the asset name has to resolve; a misspelt
    // one ends the run instead of failing an expectation.
    static const game::DialogueCharacter& Character(const char* asset) {
        return *engine::Resources::Load<game::DialogueCharacter>(asset);
    }
    // Sets the count to one and does not add to it, so a repeated call changes nothing and a word
    // zeroed earlier becomes owned again.
    static void Own(const char* word) { game::PlayerInventory::itemCounts[word] = 1; }
};

TEST_F(SuspectStore, OnlyAMetCharacterWithBothWordsOwnedCanBeNamed) {
    const game::DialogueCharacter& mom = Character("Velt2_CharBeaverMom");
    Own("Word_FirstName_BeaverMom");
    Own("Word_LastName_BeaverSon");
    SuspectService::GetSuspect(mom);
    EXPECT_FALSE(SuspectService::CanCompleteAnyName()) << "owning both words is not enough before meeting her";

    SuspectService::SetMet(mom);
    EXPECT_TRUE(SuspectService::CheckCanComplete(mom));
    EXPECT_TRUE(SuspectService::CanCompleteAnyName());

    // The key stays in the map with a count of 0, which has to read as not owned, just like a word
    // never picked up.
    game::PlayerInventory::itemCounts["Word_LastName_BeaverSon"] = 0;
    EXPECT_FALSE(SuspectService::CanCompleteAnyName()) << "one word missing";
    // The word is given back so that the last check can be false only because the name is right,
    // not because a word is still missing.
    Own("Word_LastName_BeaverSon");

    // GetSuspect returns the stored record by reference, so these writes are what CheckForCorrect
    // reads.
    SuspectService::GetSuspect(mom).firstName = "Word_FirstName_BeaverMom";
    SuspectService::GetSuspect(mom).lastName = "Word_LastName_BeaverSon";
    EXPECT_TRUE(SuspectService::CheckForCorrect(&mom));
    EXPECT_FALSE(SuspectService::CanCompleteAnyName()) << "a character named right is done";
}

TEST_F(SuspectStore, RecordsOfUnknownCharactersAndCharactersWithoutWordsAreSkipped) {
    // Indexing creates the record. It is marked as met so that being unmet cannot be the reason it
    // is skipped.
    SuspectService::suspectCharacters["NoSuchCharacter"].isMet = true;
    const game::DialogueCharacter& duck = Character("Velt2_CharDuck");  // has no name words
    SuspectService::SetMet(duck);
    EXPECT_FALSE(SuspectService::CheckCanComplete(duck));
    EXPECT_FALSE(SuspectService::CheckForCorrect(&duck));
    EXPECT_FALSE(SuspectService::CanCompleteAnyName());
    EXPECT_FALSE(SuspectService::CheckForCorrect(nullptr));
}

TEST_F(SuspectStore, ASavedWordNameTheCatalogueLacksReadsAsNotSet) {
    EXPECT_EQ(SuspectService::NameWord("Word_FirstName_BeaverMom"),
              game::PlayerInventory::GetItem("Word_FirstName_BeaverMom"));
    EXPECT_EQ(SuspectService::NameWord("Word_RemovedLongAgo"), nullptr);
    EXPECT_EQ(SuspectService::NameWord(""), nullptr);
}

TEST_F(SuspectStore, ASaveIsADeepCopyAndApplyingOneReplacesTheStoreInItsOrder) {
    // BeaverSon goes in before BeaverMom, against the alphabet, so finding it first after the load
    // proves that insertion order is kept and not sorted order.
    SuspectService::suspectCharacters["BeaverSon"].foundsAttributes[1] = true;
    SuspectService::suspectCharacters["BeaverMom"].firstName = "Word_FirstName_BeaverMom";
    SuspectService::SuspectStore saved = SuspectService::Save();
    SuspectService::suspectCharacters["BeaverSon"].foundsAttributes[1] = false;
    EXPECT_TRUE(saved.at("BeaverSon").foundsAttributes[1]) << "the save does not follow later changes";

    // Added after the save, so a load that merged would leave three records; two show that the
    // store was replaced.
    SuspectService::suspectCharacters["Pigeon"].isMet = true;
    SuspectService::Load(&saved);
    ASSERT_EQ(SuspectService::suspectCharacters.size(), 2u);
    EXPECT_EQ(SuspectService::suspectCharacters.begin()->first, "BeaverSon");
    EXPECT_TRUE(SuspectService::suspectCharacters.at("BeaverSon").foundsAttributes[1]);
    SuspectService::Load(nullptr);
    EXPECT_TRUE(SuspectService::suspectCharacters.empty());
}

}  // namespace

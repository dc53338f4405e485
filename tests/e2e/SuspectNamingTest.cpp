// Naming the beavers on the journal's suspect page, on the real services and Reception scenes:
// a finger taps a name slot, the shared word picker opens beside it and a word is tapped. Wrong
// names flash and mark, right ones give the full-name word, the shared last name serves both
// beavers, a grid with more slots than characters hides the rest, and a save written and read
// back shows the names again. Screenshots go to build/<preset>/test-screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/RichText.h"
#include "game/Dialogue/CharactersService.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Dialogue/DialogueOptionButton.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Saving/GameSave.h"
#include "game/Saving/SaveFormat.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordButton.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordPopupMenu.h"
#include "game/UI/Scripts/EvidenceMenu/EvidenceInspectView.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalMenu.h"
#include "game/UI/Scripts/SuspectMenu/SuspectNameVerticalList.h"
#include "game/UI/Scripts/SuspectMenu/SuspectScrollGrid.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "game/UI/Scripts/SuspectMenu/SuspectViewArea.h"
#include "game/Utility/SettingsService.h"
#include "tests/support/ReceptionFixture.h"
#include "tests/support/ScreenPoint.h"

namespace {

using game::DeductionWordButton;
using game::PlayerInventory;
using game::SuspectNameVerticalList;
using game::SuspectService;

// Drives the journal's suspect page with raw pointer events, then checks both the widgets and the
// static state behind them. A typical test fills that state with MeetTheBeavers, opens the page
// and calls Name, which taps a name, waits for the picker and taps a word in it. Results are read
// from the slots, from the records in SuspectService and from two static events that the fixture
// counts. Because records, inventory and settings are static, the state has to be prepared before
// the page opens, and the fixture takes its own subscriptions back afterwards.
constexpr const char* kMomFirst = "Word_FirstName_BeaverMom";
constexpr const char* kSonFirst = "Word_FirstName_BeaverSon";
// Carries the son's name but is the last name of both beavers, so the tests choose it in the
// mother's slot as well.
constexpr const char* kSharedLast = "Word_LastName_BeaverSon";
// The counterexample: an owned word that is no name, so the picker must leave it out.
constexpr const char* kGuestbook = "Word_Guestbook";

class SuspectNaming : public testsupport::ReceptionFixture {
protected:
    // The base set-up runs before the subscriptions, so items handed out while the scenes start
    // are not recorded in `added`.
    void SetUp() override {
        ReceptionFixture::SetUp();
        SuspectNameVerticalList::OnCompleteName.Add(this, &SuspectNaming::Named);
        PlayerInventory::OnItemAdded.Add(this, &SuspectNaming::ItemAdded);
    }
    // The events are static and hold a pointer to this fixture, which gtest destroys after the
    // test; without the removals a later event would call into a dead object. Story mode belongs
    // to a shared service, so it goes back to off, the state that the tests which never set it
    // rely on.
    void TearDown() override {
        SuspectNameVerticalList::OnCompleteName.Remove(this, &SuspectNaming::Named);
        PlayerInventory::OnItemAdded.Remove(this, &SuspectNaming::ItemAdded);
        game::SettingsService::Instance().SetStoryMode(false);
    }
    void Named() { ++names; }
    // The number is dropped because the tests ask only whether an add event came at all.
    void ItemAdded(const std::string& item, int) { added.push_back(item); }

    // Dereferences the loaded asset unchecked, so the name must exist. The reference is to the
    // shared asset, not a copy: slots can be compared with it by address, and a test that casts
    // the const away changes what the game sees.
    static const game::DialogueCharacter& Character(const char* asset) {
        return *engine::Resources::Load<game::DialogueCharacter>(asset);
    }
    /// The beavers met and the three name words and a word of another class owned.
    static void MeetTheBeavers() {
        SuspectService::SetMet(Character("Velt2_CharBeaverMom"));
        SuspectService::SetMet(Character("Velt2_CharBeaverSon"));
        // Writes the counts straight into the inventory's map, so no item event is raised and
        // `added` is still empty when the naming starts.
        for (const char* word : {kMomFirst, kSonFirst, kSharedLast, kGuestbook}) PlayerInventory::itemCounts[word] = 1;
    }

    // `true` includes inactive objects, so the page is found before the journal is opened. It is
    // looked up on each call, which keeps the helpers valid after a load has replaced the scene.
    static game::SuspectScrollGrid& Page() {
        return *engine::GameObject::FindObjectOfType<game::SuspectScrollGrid>(true);
    }
    static game::DeductionWordPopupMenu& Picker() { return *Page().wordPopupMenu; }
    // Asks for the whole hierarchy, so a picker under a closed journal also counts as hidden.
    static bool PickerShows() { return Picker().baseObject->activeInHierarchy(); }
    // Keys are {column, row} and the row is fixed at 0, so this reaches the top row only: 0 is the
    // mother, 1 the son. `at` throws for a slot that holds no character.
    static SuspectNameVerticalList& Slot(int column) { return *Page().slots.at({column, 0}); }

    void OpenSuspectPage() {
        ASSERT_TRUE(game::MenuService::OpenPlayerMenuOnSpecificPage(game::JournalMenu::kSuspectsPage));
        // The condition is never true, so StepUntil runs the full second; this is a plain wait and
        // its false result is ignored on purpose. The same form is used for the other waits here.
        StepUntil([] { return false; }, 1.0);
    }
    void CloseJournal() {
        ASSERT_TRUE(game::MenuService::CheckToPlayerMenu());
        StepUntil([] { return false; }, 1.0);
    }

    void TapScreen(glm::vec2 at) {
        // Press and release go into separate frames, with a step after each, so the interface
        // handles the press before the release arrives.
        engine().devices().Push({engine::DeviceEventKind::PointerDown, at.x, at.y, {}, 0});
        Step();
        engine().devices().Push({engine::DeviceEventKind::PointerUp, at.x, at.y, {}, 0});
        Step();
    }
    /// The names the picker offers, by asset name, in its order.
    static std::vector<std::string> Offered() {
        std::vector<std::string> words;
        // Walks the rows in order and skips buttons of another type or without a word. Whether a
        // button is active is not asked: holding a word is what makes it an offer.
        for (const auto& row : Picker().buttonRows)
            for (const game::BaseButton* button : row.items)
                if (const auto* option = dynamic_cast<const game::DialogueOptionButton*>(button); option && option->word)
                    words.push_back(option->word->assetName());
        return words;
    }
    /// Taps the name slot (0 first, 1 last) of the slot in `column`, then the picker's `word`.
    void Name(int column, int row, const std::string& word) {
        // `row` selects the name button inside the slot, not a grid row. An ASSERT or FAIL in this
        // helper ends only the helper; the calling test runs on and fails in its later checks too.
        TapScreen(testsupport::CentreOnScreen(*Slot(column).NameButton(row)->GetRectTransform()));
        ASSERT_TRUE(StepUntil(PickerShows, 1.0)) << "the picker opens beside the name";
        // The picker counts as shown once its object is active, so a further 0.4 seconds pass
        // before the button positions are read for the tap.
        StepUntil([] { return false; }, 0.4);
        for (const auto& r : Picker().buttonRows)
            for (game::BaseButton* button : r.items)
                if (const auto* option = dynamic_cast<const game::DialogueOptionButton*>(button);
                    option && option->word && option->word->assetName() == word) {
                    TapScreen(testsupport::CentreOnScreen(*button->GetRectTransform()));
                    StepUntil([] { return false; }, 0.3);
                    // Leaves the loops at once: the tap has made the choice, and the picker may
                    // have changed the rows being iterated.
                    return;
                }
        FAIL() << word << " is not offered";
    }
    // Gives the text on screen, not the word's asset name: Word_FirstName_BeaverSon reads "Bodo".
    static std::string Label(const SuspectNameVerticalList& slot, int row) {
        return slot.NameButton(row)->label->text();
    }

    // Counts right names only, since a wrong pair leaves it unchanged. It starts at 0 in each test
    // because gtest builds a new fixture object for each.
    int names = 0;
    std::vector<std::string> added;
};

TEST_F(SuspectNaming, NamingTheMotherRightGivesHerFullNameWordSilentlyAndClosesHerSlot) {
    MeetTheBeavers();
    // With story mode on, marks can appear, so the Hidden result after the first name shows that a
    // single name is not judged, not that marks are switched off.
    game::SettingsService::Instance().SetStoryMode(true);
    OpenSuspectPage();
    SuspectNameVerticalList& mom = Slot(0);
    ASSERT_EQ(mom.dialogueCharacter, &Character("Velt2_CharBeaverMom"));
    EXPECT_TRUE(mom.portrait->gameObject()->activeSelf()) << "met: the face, not the question mark";

    Name(0, 0, kMomFirst);
    EXPECT_FALSE(PickerShows()) << "a choice closes the picker";
    // The index on the pointer is a plain dereference, not a list access. The record keeps the
    // chosen word by its asset name.
    EXPECT_EQ(SuspectService::GetSuspect(mom.dialogueCharacter[0]).firstName, kMomFirst);
    EXPECT_EQ(mom.NameButton(0)->ShownResult(), DeductionWordButton::ResultType::Hidden) << "one name alone is not judged";

    // Does by hand what Name does, because the offer has to be read while the picker is still
    // open.
    TapScreen(testsupport::CentreOnScreen(*mom.NameButton(1)->GetRectTransform()));
    ASSERT_TRUE(StepUntil(PickerShows, 1.0));
    StepUntil([] { return false; }, 0.4);
    // Four words are owned: two first names, one last name and the guest book. Only the last name
    // fits this button, so {0, 0} below is the one possible choice.
    EXPECT_EQ(Offered(), (std::vector<std::string>{kSharedLast})) << "last names only";
    TapScreen(testsupport::CentreOnScreen(*Picker().ButtonAt({0, 0})->GetRectTransform()));
    StepUntil([] { return false; }, 0.1);
    Screenshot("Suspects_named_mother");
    EXPECT_EQ(names, 1);
    EXPECT_EQ(PlayerInventory::GetItemCount("Word_FullName_BeaverMom"), 1);
    EXPECT_TRUE(added.empty()) << "the full-name word comes without popup or event";
    EXPECT_TRUE(mom.NameButton(0)->IsCompleted() && mom.NameButton(1)->IsCompleted());
    EXPECT_FALSE(mom.enabled()) << "a right name closes the slot";
}

TEST_F(SuspectNaming, TheSharedLastNameStaysOnOfferUntilBothBeaversAreNamed) {
    MeetTheBeavers();
    game::SettingsService::Instance().SetStoryMode(true);
    OpenSuspectPage();
    // The son with his mother's first name: both filled, wrong.
    Name(1, 0, kMomFirst);
    // The second word fills the pair and sets off the judgement, which is made per name: the
    // mother's first name is Incorrect, the shared last name Correct, and no name is counted.
    Name(1, 1, kSharedLast);
    SuspectNameVerticalList& son = Slot(1);
    EXPECT_EQ(names, 0);
    EXPECT_EQ(son.NameButton(0)->ShownResult(), DeductionWordButton::ResultType::Incorrect);
    EXPECT_EQ(son.NameButton(1)->ShownResult(), DeductionWordButton::ResultType::Correct);
    Screenshot("Suspects_wrong_son");

    // Only the first name is chosen again. The last name from the failed try stays in place, so
    // this one tap completes the pair.
    Name(1, 0, kSonFirst);
    EXPECT_EQ(names, 1);
    EXPECT_TRUE(SuspectService::CheckForCorrect(son.dialogueCharacter));
    // The son already uses this word; if that took it off the offer, Name would fail here. The
    // last name is chosen first this time, so the order of filling does not matter either.
    Name(0, 1, kSharedLast);
    Name(0, 0, kMomFirst);
    EXPECT_EQ(names, 2) << "the same last-name word names the mother too";
    // Both characters met are named by now, so no name is left to complete with the owned words.
    EXPECT_FALSE(SuspectService::CanCompleteAnyName());
    EXPECT_EQ(Label(Slot(0), 1), Label(son, 1));
}

TEST_F(SuspectNaming, ACharacterAuthoredWithoutAFullNameWordIsStillNamed) {
    auto& son = const_cast<game::DialogueCharacter&>(Character("Velt2_CharBeaverSon"));
    game::InventoryItem* const fullName = son.fullNameWordItem;
    // Clears the field on the shared asset, so the old pointer is put back right after the naming.
    // Name's assertions cannot skip that line, as they return only from Name.
    son.fullNameWordItem = nullptr;
    MeetTheBeavers();
    OpenSuspectPage();
    // Starts after the page has opened and before the naming, so it is listening when the missing
    // word is reported.
    engine::LogCapture log;
    Name(1, 0, kSonFirst);
    Name(1, 1, kSharedLast);
    son.fullNameWordItem = fullName;
    EXPECT_EQ(names, 1);
    EXPECT_TRUE(Slot(1).NameButton(0)->IsCompleted() && Slot(1).NameButton(1)->IsCompleted());
    EXPECT_FALSE(Slot(1).enabled()) << "the slot closes as for any right name";
    EXPECT_EQ(PlayerInventory::GetItemCount("Word_FullName_BeaverSon"), 0);
    EXPECT_TRUE(log.Contains("has no full-name word to give"));
}

TEST_F(SuspectNaming, StoryModeOffShowsNoMarksAndAnUnmetCharacterCannotBeOpened) {
    MeetTheBeavers();
    OpenSuspectPage();
    Name(1, 0, kMomFirst);
    Name(1, 1, kSharedLast);
    // The same wrong pair gives Incorrect and Correct with story mode on; here both marks stay
    // hidden.
    EXPECT_EQ(Slot(1).NameButton(0)->ShownResult(), DeductionWordButton::ResultType::Hidden);
    EXPECT_EQ(Slot(1).NameButton(1)->ShownResult(), DeductionWordButton::ResultType::Hidden);

    SuspectNameVerticalList& pigeon = Slot(2);  // never met
    EXPECT_TRUE(pigeon.questionMark->activeSelf());
    TapScreen(testsupport::CentreOnScreen(*pigeon.NameButton(0)->GetRectTransform()));
    Step(5);
    EXPECT_FALSE(PickerShows());
    EXPECT_FALSE(pigeon.enabled());
    EXPECT_EQ(Page().suspectViewArea->canvasGroup->alpha(), 0.0f) << "the file card stays transparent";
}

TEST_F(SuspectNaming, TheFileCardShowsTheNameSoFarAndOnlyFoundAttributes) {
    MeetTheBeavers();
    SuspectService::GetSuspect(Character("Velt2_CharBeaverSon")).foundsAttributes = {false, true, false};
    OpenSuspectPage();
    // The finger goes straight to the son's last name: the card follows the name chosen there.
    Name(1, 1, kSharedLast);
    game::SuspectViewArea& card = *Page().suspectViewArea;
    StepUntil([] { return false; }, 0.2);
    EXPECT_EQ(card.canvasGroup->alpha(), 1.0f);
    // With no first name chosen, the last name stands alone, without a leading space.
    EXPECT_EQ(card.nameLabel->text(), "Dammsworth");
    EXPECT_EQ(card.attribute1->Key(), "???");
    EXPECT_EQ(card.attribute2->Key(), "Attribute.BeaverSon.2");
    EXPECT_EQ(card.attribute3->Key(), "???");
    Screenshot("Suspects_file_card");
}

// A character named right whose close-up has been searched to the end is enlarged from its slot:
// its detailed picture fills the journal's enlarged view until a tap puts it away. Before the
// close-up is searched the slot enlarges nothing.
TEST_F(SuspectNaming, ANamedCharacterWhoseCloseUpIsSearchedIsEnlargedFromItsSlot) {
    // The mother stands in for a character with a close-up of their own: the guest book's.
    auto& mom = const_cast<game::DialogueCharacter&>(Character("Velt2_CharBeaverMom"));
    // Changes the shared asset, so the page and the search check both see this key.
    mom.InspectionSpriteKey = "velt2_InspectionObject_GuestBook";
    MeetTheBeavers();
    // Writing both names into the record makes her named before the page opens, without a tap or a
    // naming event.
    SuspectService::GetSuspect(mom).firstName = kMomFirst;
    SuspectService::GetSuspect(mom).lastName = kSharedLast;
    game::EvidenceInspectView& view = *Page().evidenceInspectView;
    auto enlarged = [&view] { return view.Root()->activeInHierarchy(); };
    auto tapTheFace = [this] {
        TapScreen(testsupport::CentreOnScreen(*Slot(0).portrait->gameObject()->GetComponent<engine::RectTransform>()));
        StepUntil([] { return false; }, 0.3);
    };

    OpenSuspectPage();
    tapTheFace();
    EXPECT_FALSE(enlarged()) << "the close-up is not searched yet";
    EXPECT_FALSE(Page().enlargePrompt->activeSelf());
    EXPECT_FALSE(PickerShows()) << "a named character's slot opens no naming";

    // Added while the page is open, and the next tap on the face already enlarges it, so the slot
    // does not need the page reopened to notice.
    game::InvestigateMenu::CompletedInspections.push_back(mom.InspectionSpriteKey);
    tapTheFace();
    ASSERT_TRUE(enlarged());
    EXPECT_TRUE(Page().enlargePrompt->activeSelf());
    EXPECT_EQ(view.image->spriteName(), "Portraits/BeaverMomDetailed");
    EXPECT_TRUE(view.image->sprite()->HasPicture());
    EXPECT_EQ(game::MenuInput::CurrentMenu(), &view) << "the view takes the taps while it shows";
    Screenshot("Suspects_enlarged");

    TapScreen(testsupport::CentreOnScreen(*view.bgButton->GetRectTransform()));
    Step(2);
    EXPECT_FALSE(enlarged()) << "a tap puts the picture away";
    EXPECT_EQ(game::MenuInput::CurrentMenu(), &Page()) << "and the suspect page has the taps back";

    tapTheFace();
    ASSERT_TRUE(enlarged());
    CloseJournal();
    // Uses activeSelf, unlike `enlarged`: under a closed journal activeInHierarchy would be false
    // anyway, while this shows that the view itself was switched off.
    EXPECT_FALSE(view.Root()->activeSelf()) << "closing the journal puts the picture away";
}

TEST_F(SuspectNaming, SlotSixStaysEmptySlotSevenShowsTheSeventhAndSlotsBeyondTheListHide) {
    // Seven characters (the demo's six and the crocodile again) on a page of nine slots.
    std::vector<game::DialogueCharacter*>& list = game::CharactersService::Instance->DialogueCharacters;
    while (list.size() < 7) list.push_back(const_cast<game::DialogueCharacter*>(&Character("Velt2_CharCroc")));
    // Cuts a longer list, so there are exactly seven characters whatever the content holds.
    list.resize(7);
    game::SuspectScrollGrid& page = Page();
    // Set before the page opens, so that opening it builds nine slots.
    page.gridCount = 9;
    engine::LogCapture log;
    OpenSuspectPage();
    std::vector<bool> shown;
    for (const auto& row : page.buttonRows)
        for (const game::BaseButton* slot : row.items) shown.push_back(slot->gameObject()->activeSelf());
    // Slots 0 to 5 take characters 0 to 5, slot 6 is left empty and slot 7 takes character 6. Slot
    // 8 would need character 7, which a list of seven lacks, so it hides.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, true, false, true, false}));
    // Four columns to a row put slot 7 at column 3, row 1 (1 * 4 + 3).
    EXPECT_EQ(page.slots.at({3, 1})->dialogueCharacter, list[6]) << "slot 7 shows the seventh character";
    EXPECT_EQ(page.slots.size(), 7u);
    // Only slot 8 is counted: slot 6 is empty by rule, not for want of a character.
    EXPECT_TRUE(log.Contains("1 slot(s) have no character in the list and stay hidden"));
}

TEST_F(SuspectNaming, ASavedRecordReadBackShowsItsNamesAndAnUnknownWordAsEmpty) {
    MeetTheBeavers();
    OpenSuspectPage();
    Name(1, 0, kSonFirst);
    Name(1, 1, kSharedLast);
    Name(0, 0, kMomFirst);
    CloseJournal();
    // Set on the record directly, since the picker could not offer such a word, and before the
    // save is built so that the bytes contain it.
    SuspectService::GetSuspect(Character("Velt2_CharBeaverMom")).lastName = "Word_NoLongerInTheGame";
    const auto bytes = game::SaveFormat::WriteGameSave(game::GameSave("0"));
    ASSERT_TRUE(bytes.IsOk()) << bytes.Error();
    // Emptied so that the names seen after the load can only have come from the bytes.
    SuspectService::suspectCharacters.clear();
    auto read = game::SaveFormat::ReadGameSave(bytes.Value());
    ASSERT_TRUE(read.IsOk()) << read.Error();
    game::GameSave loaded = read.Value();
    loaded.Load();
    ASSERT_TRUE(StepUntil([] { return !game::InstanceService::LoadingScene && game::PlayerUnit::Instance; }, 15));
    StepUntil([] { return false; }, 0.5);

    OpenSuspectPage();
    EXPECT_TRUE(Slot(1).NameButton(0)->IsCompleted()) << "the son is still named";
    EXPECT_EQ(Label(Slot(1), 0), "Bodo");
    EXPECT_EQ(Label(Slot(0), 0), "Berta");
    EXPECT_EQ(Label(Slot(0), 1), "") << "a word the catalogue lacks shows an empty slot";
    // The unknown last name adds nothing to the full text, neither its asset name nor a trailing
    // space.
    EXPECT_EQ(game::SuspectViewArea::NameText(SuspectService::GetSuspect(Character("Velt2_CharBeaverMom"))), "Berta");
    Screenshot("Suspects_after_reload");
}

}  // namespace

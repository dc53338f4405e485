// The journal's guide for a first-time player on the real services and Reception scenes: the tap
// point walks through the reception deduction's three blanks, each tap opening that blank's
// picker behind the blocker; a sentence filled wrong gets the message to try again; later the
// second deduction filled wrong while words are missing gets the message that more are needed;
// the beaver mother's two name slots come next, a wrong name getting the message that it is
// wrong; a new game puts the guide back at the first blank. Screenshots go to build/<preset>/test-screenshots.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Dialogue/DialogueOptionButton.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordButton.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordPopupMenu.h"
#include "game/UI/Scripts/MainMenu/DifficultyModeMenu.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalMenu.h"
#include "game/UI/Scripts/PlayerMenu/Journal/TapPointOverlayBook.h"
#include "game/UI/Scripts/SuspectMenu/SuspectNameVerticalList.h"
#include "game/UI/Scripts/SuspectMenu/SuspectScrollGrid.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "tests/support/ReceptionFixture.h"
#include "tests/support/ScreenPoint.h"

namespace {

using game::PlayerInventory;
using game::SuspectService;
using game::TapPointOverlayBook;

constexpr const char* kReception = "Velt2_deduction_reception";
constexpr const char* kLantern = "Velt2_deduction_lantern_jetty";

class JournalGuidance : public testsupport::ReceptionFixture {
protected:
    static TapPointOverlayBook& Guide() {
        return *engine::GameObject::Find("TapPointOverlay")->GetComponent<TapPointOverlayBook>();
    }
    static game::DeductionWordPopupMenu& Picker() { return *Guide().wordPopupMenu; }
    static bool MarkerShows() { return Guide().childRectTransform->gameObject()->activeSelf(); }
    static bool BlockerShows() { return Guide().tutorialDeductionBlocker->activeSelf(); }
    static bool NameBlockerShows() { return Guide().tutorialSuspectBlocker->activeSelf(); }
    static float MessageAlpha() { return Guide().canvasGroupMessage->alpha(); }
    static std::string MessageKey() { return Guide().label1->Key(); }

    static void Give(std::initializer_list<const char*> names) {
        for (const char* name : names) PlayerInventory::AddItem(PlayerInventory::GetItem(name), 1, true, true);
    }
    static void GiveReceptionWords() {
        Give({"Word_Guestbook", "Word_Lantern", "Word_FirstName_BeaverMom", "Word_Velt", "Word_LastName_BeaverSon"});
    }
    void Wait(double seconds) { StepUntil([] { return false; }, seconds); }
    void TapScreen(glm::vec2 at) {
        engine().devices().Push({engine::DeviceEventKind::PointerDown, at.x, at.y, {}, 0});
        Step();
        engine().devices().Push({engine::DeviceEventKind::PointerUp, at.x, at.y, {}, 0});
        Step();
    }
    /// The reception deduction solved, the beaver mother met and her name words and a wrong one owned.
    static void ReadyToNameTheMother() {
        auto& solved = game::DeductionWordMenu::currentAnswers[kReception];
        solved.currentWords = {"Word_Guestbook", "Word_FirstName_BeaverMom", "Word_LastName_BeaverSon"};
        solved.Completed = true;
        SuspectService::SetMet(*engine::Resources::Load<game::DialogueCharacter>("Velt2_CharBeaverMom"));
        Give({"Word_FirstName_BeaverMom", "Word_FirstName_BeaverSon", "Word_LastName_BeaverSon"});
    }
    void OpenJournal() {
        ASSERT_TRUE(game::MenuService::CheckToPlayerMenu());
        Wait(1.0);
    }
    /// The journal's button closes it as it opens it.
    void CloseJournal() { OpenJournal(); }
    /// Taps the tap point, then the picker's option for `word`.
    void TapMarkerAndPick(const std::string& word, bool naming = false) {
        TapScreen(testsupport::CentreOnScreen(*Guide().childRectTransform));
        Wait(0.5);
        ASSERT_TRUE(Picker().baseObject->activeSelf()) << "the tap point opens the blank's picker";
        EXPECT_TRUE(naming ? NameBlockerShows() : BlockerShows());
        game::BaseButton* chosen = nullptr;
        for (const game::BaseButtonGroup& row : Picker().buttonRows)
            for (game::BaseButton* option : row.items)
                if (static_cast<game::DialogueOptionButton*>(option)->word == PlayerInventory::GetItem(word)) chosen = option;
        ASSERT_NE(chosen, nullptr) << word;
        TapScreen(testsupport::CentreOnScreen(*chosen->GetRectTransform()));
        Wait(0.6);
    }
    /// The tap point stands over blank `p` of the sheet.
    static void ExpectMarkerOnBlank(int p) {
        const game::DeductionWordButton* blank = Guide().deductionMenu->GetWordButton(p);
        ASSERT_NE(blank, nullptr);
        const glm::vec2 marker = testsupport::CentreOnScreen(*Guide().childRectTransform);
        const glm::vec2 slot = testsupport::CentreOnScreen(*blank->GetRectTransform());
        EXPECT_NEAR(marker.x, slot.x, 2.0f) << "blank " << p;
        EXPECT_NEAR(marker.y, slot.y, 2.0f) << "blank " << p;
    }
    /// The tap point stands over name slot `row` (0 first, 1 last) of the first card.
    static void ExpectMarkerOnName(int row) {
        const game::SuspectNameVerticalList* card = Guide().suspectNameMenu->slots.at({0, 0});
        ASSERT_EQ(card->dialogueCharacter, Guide().firstSuspect);
        const glm::vec2 marker = testsupport::CentreOnScreen(*Guide().childRectTransform);
        const glm::vec2 slot = testsupport::CentreOnScreen(*card->NameButton(row)->GetRectTransform());
        EXPECT_NEAR(marker.x, slot.x, 2.0f) << "name " << row;
        EXPECT_NEAR(marker.y, slot.y, 2.0f) << "name " << row;
    }
};

TEST_F(JournalGuidance, TheTapPointWalksThroughTheBlanksAndAWrongSentenceIsToldToTryAgain) {
    GiveReceptionWords();
    OpenJournal();
    EXPECT_EQ(game::MenuService::Instance->playerMenu->GetCurrentPage(), game::JournalMenu::kDeductionPage);
    ASSERT_TRUE(MarkerShows());
    EXPECT_EQ(Guide().PointedBlank(), 0);
    ExpectMarkerOnBlank(0);
    Screenshot("Guidance_01_first_blank");

    TapMarkerAndPick("Word_Lantern");
    EXPECT_FALSE(BlockerShows());
    ASSERT_TRUE(MarkerShows());
    EXPECT_EQ(Guide().PointedBlank(), 1);
    ExpectMarkerOnBlank(1);
    Screenshot("Guidance_02_second_blank");

    TapMarkerAndPick("Word_FirstName_BeaverMom");
    ASSERT_TRUE(MarkerShows());
    EXPECT_EQ(Guide().PointedBlank(), 2);
    ExpectMarkerOnBlank(2);
    TapMarkerAndPick("Word_LastName_BeaverSon");
    EXPECT_FALSE(MarkerShows()) << "after the third blank the tap point is gone";
    EXPECT_FALSE(game::DeductionWordMenu::GetDeductionAnswers(kReception)->Completed);
    EXPECT_EQ(MessageKey(), "Tutorial.Mobile.Again");
    EXPECT_EQ(MessageAlpha(), 1.0f);
    Screenshot("Guidance_03_try_again");
}

TEST_F(JournalGuidance, WithoutEveryWordTheFirstDeductionGetsNoTapPoint) {
    Give({"Word_Guestbook", "Word_Lantern"});
    OpenJournal();
    EXPECT_FALSE(MarkerShows());
    EXPECT_EQ(MessageAlpha(), 0.0f);
}

TEST_F(JournalGuidance, ASecondDeductionFilledWrongWhileWordsAreMissingAsksForMore) {
    auto& solved = game::DeductionWordMenu::currentAnswers[kReception];
    solved.currentWords = {"Word_Guestbook", "Word_FirstName_BeaverMom", "Word_LastName_BeaverSon"};
    solved.Completed = true;
    game::DeductionWorkSave started(2);
    game::DeductionWordMenu::currentAnswers[kLantern] = started;
    Give({"Word_Lantern", "Word_Velt"});
    OpenJournal();
    EXPECT_FALSE(MarkerShows());
    EXPECT_EQ(MessageAlpha(), 0.0f);

    game::DeductionWordMenu::OnDeductionFilledWrong.Invoke();
    EXPECT_EQ(MessageKey(), "Tutorial.Mobile.More");
    EXPECT_EQ(MessageAlpha(), 1.0f);
    Wait(0.3);
    Screenshot("Guidance_04_more_words");
    game::DeductionWordMenu::OnCompleteDeduction.Invoke();
    EXPECT_EQ(MessageAlpha(), 0.0f) << "a solved deduction takes the message away";
}

TEST_F(JournalGuidance, TheTapPointWalksThroughTheMothersNamesAndAWrongNameIsSaidToBeWrong) {
    ReadyToNameTheMother();
    OpenJournal();
    EXPECT_EQ(game::MenuService::Instance->playerMenu->GetCurrentPage(), game::JournalMenu::kSuspectsPage);
    ASSERT_TRUE(MarkerShows());
    EXPECT_TRUE(Guide().PointsAtName());
    EXPECT_EQ(Guide().PointedName(), 0);
    ExpectMarkerOnName(0);
    Screenshot("Guidance_05_first_name");

    TapMarkerAndPick("Word_FirstName_BeaverSon", true);
    EXPECT_FALSE(NameBlockerShows());
    ASSERT_TRUE(MarkerShows()) << "a wrong first name still moves the tap point on";
    EXPECT_EQ(Guide().PointedName(), 1);
    ExpectMarkerOnName(1);
    EXPECT_EQ(MessageAlpha(), 0.0f);

    TapMarkerAndPick("Word_LastName_BeaverSon", true);
    EXPECT_FALSE(MarkerShows());
    EXPECT_FALSE(SuspectService::CheckForCorrect(Guide().firstSuspect));
    EXPECT_EQ(MessageKey(), "Tutorial.Mobile.Suspect");
    EXPECT_EQ(MessageAlpha(), 1.0f);
    Screenshot("Guidance_06_wrong_name");

    // Opened again, the guide starts the names over, and the right one takes the message away.
    CloseJournal();
    OpenJournal();
    ASSERT_TRUE(MarkerShows());
    EXPECT_EQ(Guide().PointedName(), 0);
    TapMarkerAndPick("Word_FirstName_BeaverMom", true);
    EXPECT_TRUE(SuspectService::CheckForCorrect(Guide().firstSuspect));
    EXPECT_FALSE(MarkerShows());
    EXPECT_EQ(MessageAlpha(), 0.0f);
    EXPECT_EQ(Guide().message, "Tutorial.Mobile.More") << "next the guide watches the second deduction";
    Screenshot("Guidance_07_named");
}

// The journal turns to the suspect page by itself when a name can be completed; the guide's first
// deduction still comes first, and a tab tapped afterwards is the player's choice.
TEST_F(JournalGuidance, TheFirstDeductionComesBeforeANameThatCanBeCompleted) {
    GiveReceptionWords();
    SuspectService::SetMet(*engine::Resources::Load<game::DialogueCharacter>("Velt2_CharBeaverMom"));
    OpenJournal();
    game::JournalMenu& journal = *game::MenuService::Instance->playerMenu;
    EXPECT_EQ(journal.GetCurrentPage(), game::JournalMenu::kDeductionPage);
    ASSERT_TRUE(MarkerShows());
    ExpectMarkerOnBlank(0);

    journal.SwitchMenu(game::JournalMenu::kSuspectsPage, false, 0);
    Wait(0.5);
    EXPECT_EQ(journal.GetCurrentPage(), game::JournalMenu::kSuspectsPage);
}

TEST_F(JournalGuidance, ACharacterNotYetMetGetsNoTapPoint) {
    auto& solved = game::DeductionWordMenu::currentAnswers[kReception];
    solved.Completed = true;
    Give({"Word_FirstName_BeaverMom", "Word_LastName_BeaverSon"});
    OpenJournal();
    EXPECT_FALSE(MarkerShows());
    EXPECT_FALSE(Guide().PointsAtName());
}

TEST_F(JournalGuidance, ANewGamePutsTheGuideBackAtTheFirstBlank) {
    GiveReceptionWords();
    OpenJournal();
    TapMarkerAndPick("Word_Guestbook");
    ASSERT_EQ(Guide().PointedBlank(), 1);
    game::DifficultyModeMenu::OnNewGameLoaded.Invoke();
    EXPECT_EQ(Guide().PointedBlank(), 0);
    EXPECT_FALSE(MarkerShows());
}

}  // namespace

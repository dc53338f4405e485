// The Reception's story on the real services and Reception scenes: the closing and the rooms
// deductions solved with the words the beavers give; Mrs Beaver's ghost-tour talk, which begins
// act 2 only once the reception's three deductions are solved and both beavers are named; and, in
// the act 2 the preset holds, the hint book's tutorial on the first closing of the journal, the
// cat's letter and the crocodile at the manager's office. Screenshots go to
// build/<preset>/test-screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/ui/RectTransform.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Dialogue/DialogueOptionButton.h"
#include "game/Dialogue/DialogueOptionMenu.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Dialogue/BaseDialogue.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/InteractObject.h"
#include "game/UI/Scripts/DeductionMenu/DeductionListButton.h"
#include "game/UI/Scripts/DeductionMenu/DeductionListMenu.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordButton.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordPopupMenu.h"
#include "game/UI/Scripts/Hud/Tutorial/OverlayTutorialBox.h"
#include "game/UI/Scripts/Hud/Tutorial/TutorialMessageSO.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalMenu.h"
#include "game/UI/Scripts/PlayerMenu/Journal/TapPointOverlayBook.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "tests/support/ReceptionFixture.h"
#include "tests/support/ScreenPoint.h"

namespace {

using game::BoolService;
using game::DialogueService;
using game::MenuService;
using game::PlayerInventory;

constexpr const char* kBeavers = "ACT1_reception_beavers";
// The first line of the beavers' talk when act 1 may end; Act1End tells the outcomes apart by
// comparing the opening line with it.
constexpr const char* kGhostTourLine = "Detective, you have earned an evening off.";

// Shared steps for the story tests: real taps where the player's input is under test, and direct
// writes to the services (Solve, Name, Give) where a test just needs a state to start from.
class ReceptionStory : public testsupport::ReceptionFixture {
protected:
    ReceptionStory() = default;
    // Lets a derived fixture boot another scene, as Act2Reception does; the default constructor
    // keeps the base fixture's own choice.
    explicit ReceptionStory(std::string bootScene) : ReceptionFixture(std::move(bootScene)) {}

    void Wait(double seconds) { StepUntil([] { return false; }, seconds); }
    // Press and release go out in separate frames, with a step after each, so the game sees the
    // pointer down before it sees it up.
    void TapScreen(glm::vec2 at) {
        engine().devices().Push({engine::DeviceEventKind::PointerDown, at.x, at.y, {}, 0});
        Step();
        engine().devices().Push({engine::DeviceEventKind::PointerUp, at.x, at.y, {}, 0});
        Step();
    }
    static game::BaseDialogue& Bubble() { return *DialogueService::Instance->dialogueSpeechBubble; }
    // Gives an empty string when there is no current line, which Play relies on to tell "not
    // begun" from "typed out".
    static std::string Line() {
        const game::DialogueLine* line = Bubble().CurrentLine();
        return line ? line->Speech : "";
    }
    static bool Talking() { return DialogueService::InDialogue; }

    /// Starts a conversation and waits for its first line to be typed out.
    bool Play(const std::string& conversation) {
        DialogueService::Instance->PlayConversation(conversation);
        // "Not printing" is also true before the first letter, so the line must be non-empty as
        // well. Gives false if this has not come about within 3 seconds.
        return StepUntil([] { return Talking() && !Bubble().IsPrintingLine() && !Line().empty(); }, 3.0);
    }
    /// Taps on through the lines until options are offered or the conversation has ended.
    bool TapToOptionsOrEnd() {
        // The third argument runs while waiting and taps on every 15th call. The counter is static
        // and carries over between calls, so the first tap comes after 1 to 15 of them. A line may
        // take two taps, one to complete the typing and one to move on.
        return StepUntil([] { return !Talking() || !OfferedOptions().empty(); }, 20.0, [this] {
            static int frame = 0;
            // Checked again just before tapping, so that a tap meant for the text does not go out
            // once options are on offer.
            if (++frame % 15 == 0 && OfferedOptions().empty()) TapScreen({960.0f, 60.0f});
        });
    }
    // Empty when there is no menu or it is inactive, so buttons left over in a closed menu do not
    // count as an offer. The cast relies on the option menu holding nothing but
    // DialogueOptionButtons.
    static std::vector<game::DialogueOptionButton*> OfferedOptions() {
        std::vector<game::DialogueOptionButton*> offered;
        game::DialogueOptionMenu* menu = Bubble().optionMenu;
        if (!menu || !menu->gameObject()->activeInHierarchy()) return offered;
        for (game::BaseButton* button : menu->buttons)
            offered.push_back(static_cast<game::DialogueOptionButton*>(button));
        return offered;
    }
    // Finds the option by its exact displayed text and gives false if none matches. True means
    // that it was tapped; whether the options then went away within the 2 seconds is not reported.
    bool TapOption(const std::string& text) {
        StepUntil([] { return false; }, 0.6);  // the options slide in
        for (game::DialogueOptionButton* option : OfferedOptions())
            if (option->text->text() == text) {
                // The centre is worked out after the wait above, when the button has reached its
                // place; taken earlier, the tap could miss.
                TapScreen(testsupport::CentreOnScreen(*option->GetRectTransform()));
                StepUntil([] { return OfferedOptions().empty(); }, 2.0);
                return true;
            }
        return false;
    }

    static bool Owns(const char* item) { return PlayerInventory::GetItemCount(item) > 0; }
    // Adds one of each item without the popup, which would otherwise open a menu over the scene.
    static void Give(std::initializer_list<const char*> names) {
        for (const char* name : names) PlayerInventory::AddItem(PlayerInventory::GetItem(name), 1, true, true);
    }
    // Writes the answers straight into the shared sheets and marks them completed. The words are
    // not checked here, so the caller has to pass the right ones in blank order.
    static void Solve(const char* deduction, std::vector<std::string> words) {
        auto& sheet = game::DeductionWordMenu::currentAnswers[deduction];
        sheet.currentWords = std::move(words);
        sheet.Completed = true;
    }
    // Marks the character as met before filling in the names. The names are the asset names of
    // words, not displayed text, and mother and son share the last name word
    // "Word_LastName_BeaverSon".
    static void Name(const char* character, const char* first, const char* last) {
        auto* asset = engine::Resources::Load<game::DialogueCharacter>(character);
        game::SuspectService::SetMet(*asset);
        auto& suspect = game::SuspectService::GetSuspect(*asset);
        suspect.firstName = first;
        suspect.lastName = last;
    }
};

// --- the words and the two deductions --------------------------------------------------------------

class ReceptionDeductions : public ReceptionStory {
protected:
    static game::TapPointOverlayBook& Guide() {
        return *engine::GameObject::FindIncludingInactive("TapPointOverlay")->GetComponent<game::TapPointOverlayBook>();
    }
    static game::DeductionListMenu& List() { return *MenuService::Instance->playerMenu->deductionListMenu; }

    /// Asks the beavers one question of their "named" section and waits for the talk to end.
    void Ask(const std::string& question) {
        // The beavers' talk must already open at its "named" section, so the mother has to be
        // named first. A failing ASSERT leaves just this helper, and the test itself runs on.
        ASSERT_TRUE(Play(kBeavers));
        ASSERT_EQ(Line(), "Anything else, detective?");
        ASSERT_TRUE(TapToOptionsOrEnd());
        ASSERT_TRUE(TapOption(question)) << question;
        ASSERT_TRUE(TapToOptionsOrEnd());
        ASSERT_FALSE(Talking()) << "the answer ends the talk: " << Line() << " / options " << OfferedOptions().size();
        // The new word's popup: a tap puts it away.
        ASSERT_TRUE(StepUntil([] { return MenuService::IsInMenu(); }, 3.0)) << "the word's popup";
        Wait(1.0);
        // Keeps tapping the middle of the screen on every 30th call until no menu is open, so an
        // answer that gives two words, as the one about sleeping does, needs no special case.
        ASSERT_TRUE(StepUntil([] { return !MenuService::IsInMenu(); }, 6.0, [this] {
            static int frame = 0;
            if (++frame % 30 == 0) TapScreen({960.0f, 540.0f});
        }));
        Wait(1.0);
    }
    /// Opens the deduction `asset` on the journal's sheet by tapping its row of the list.
    void OpenDeduction(const std::string& asset) {
        // The journal must be open and the deduction listed. Rows without a deduction are passed
        // over, and a missing one fails by name instead of tapping nowhere.
        for (const auto& [cell, row] : List().buttons)
            if (row && row->deductionSO && row->deductionSO->assetName() == asset) {
                TapScreen(testsupport::CentreOnScreen(*row->GetRectTransform()));
                Wait(0.6);
                return;
            }
        FAIL() << asset << " is not on the list";
    }
    /// Taps blank `p` of the open sheet, then the picker's option for `word`.
    void Fill(int p, const char* word) {
        // The sheet must be open. A blank that already holds a word can be filled again, which
        // replaces it; the rooms deduction is corrected that way.
        const game::DeductionWordButton* blank = Guide().deductionMenu->GetWordButton(p);
        ASSERT_NE(blank, nullptr);
        TapScreen(testsupport::CentreOnScreen(*blank->GetRectTransform()));
        Wait(0.5);
        game::BaseButton* chosen = nullptr;
        // Options are compared by the item they stand for, not by their text, so the search does
        // not depend on the language.
        for (const game::BaseButtonGroup& row : Guide().wordPopupMenu->buttonRows)
            for (game::BaseButton* option : row.items)
                if (static_cast<game::DialogueOptionButton*>(option)->word == PlayerInventory::GetItem(word)) chosen = option;
        ASSERT_NE(chosen, nullptr) << word << " is not offered for blank " << p;
        TapScreen(testsupport::CentreOnScreen(*chosen->GetRectTransform()));
        Wait(0.6);
    }
    // A deduction with no answers recorded yet counts as unsolved.
    static bool Solved(const char* deduction) {
        const auto* sheet = game::DeductionWordMenu::GetDeductionAnswers(deduction);
        return sheet && sheet->Completed;
    }
    // Being in the menu's list is not enough: a deduction with a showCheck counts once that check
    // passes, and one without a check counts at once. This asks the data, so the journal need not
    // be open.
    static bool Listed(const char* deduction) {
        return std::ranges::any_of(List().deductions, [deduction](const game::DeductionSO* d) {
            return d && d->assetName() == deduction && (!d->showCheck || d->showCheck->Output());
        });
    }
};

// Reception, Deer and StaffHut are the words missing at the start. The first question brings
// Reception for the closing, the second Deer and StaffHut for the rooms, and the VIP tent is
// already owned.
TEST_F(ReceptionDeductions, TheBeaversAnswersGiveTheWordsThatSolveTheClosingAndTheRoomsDeductions) {
    // As the guest book and the first deduction leave it.
    Give({"Word_Guestbook", "Word_Lantern", "Word_FirstName_BeaverMom", "Word_FirstName_BeaverSon", "Word_Velt",
          "Word_LastName_BeaverSon", "Word_VIPTent", "Word_Mud"});
    Solve("Velt2_deduction_reception", {"Word_Guestbook", "Word_FirstName_BeaverMom", "Word_LastName_BeaverSon"});
    // With the mother named but two deductions open, the talk starts at "Anything else,
    // detective?", which Ask expects, and not at the ghost tour.
    Name("Velt2_CharBeaverMom", "Word_FirstName_BeaverMom", "Word_LastName_BeaverSon");
    EXPECT_FALSE(Listed("Velt2_deduction_closing")) << "not before its words are found";
    EXPECT_FALSE(Listed("Velt2_deduction_rooms"));

    Ask("Who locked up last night?");
    EXPECT_TRUE(Owns("Word_Reception"));
    Ask("Where does everyone sleep?");
    EXPECT_TRUE(Owns("Word_Deer"));
    EXPECT_TRUE(Owns("Word_StaffHut"));
    EXPECT_TRUE(Listed("Velt2_deduction_closing"));
    EXPECT_TRUE(Listed("Velt2_deduction_rooms"));

    ASSERT_TRUE(MenuService::CheckToPlayerMenu());
    Wait(1.0);
    OpenDeduction("Velt2_deduction_closing");
    Fill(0, "Word_FirstName_BeaverSon");
    Fill(1, "Word_LastName_BeaverSon");
    Fill(2, "Word_Reception");
    EXPECT_TRUE(Solved("Velt2_deduction_closing"));
    Screenshot("Story_closing_solved");
    // The journal closes on the solved deduction and the detective thinks aloud.
    ASSERT_TRUE(StepUntil([] { return Talking(); }, 6.0));
    EXPECT_EQ(Line(), "Bodo locked up, not his mother. Two beavers, two stories about one night.");
    ASSERT_TRUE(TapToOptionsOrEnd());
    Wait(1.0);
    ASSERT_TRUE(MenuService::CheckToPlayerMenu());
    Wait(1.0);

    OpenDeduction("Velt2_deduction_rooms");
    Fill(0, "Word_Deer");
    // Deer, StaffHut, VIPTent holds the right words in the wrong order, which shows that each
    // blank is judged by its place. The correction passes through Deer, VIPTent, VIPTent, so a
    // word used in one blank must still be offered for another, and ends at Deer, VIPTent,
    // StaffHut.
    Fill(1, "Word_StaffHut");  // the two places swapped: wrong
    Fill(2, "Word_VIPTent");
    EXPECT_FALSE(Solved("Velt2_deduction_rooms"));
    Fill(1, "Word_VIPTent");
    Fill(2, "Word_StaffHut");
    EXPECT_TRUE(Solved("Velt2_deduction_rooms"));
    Screenshot("Story_rooms_solved");
}

// --- the end of act 1 ------------------------------------------------------------------------------

struct Act1EndCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and made of
    // letters, digits and underscores.
    const char* what;
    // The state set up before the talk. A false flag sets nothing and leaves that part as the
    // scene boots.
    bool receptionSolved, closingSolved, roomsSolved, motherNamed, sonNamed, act2Begun;
    // Whether the talk is expected to open with the ghost tour and so begin act 2.
    bool ghostTour;
};

class Act1End : public ReceptionStory, public testing::WithParamInterface<Act1EndCase> {};

// The rows that expect no ghost tour stop after the talk; the one that does follows the area
// change through to the reception of act 2.
TEST_P(Act1End, MrsBeaverTellsOfTheGhostTourOnlyOnceTheCaseIsWrittenUpAndTheBeaversAreNamed) {
    const Act1EndCase& c = GetParam();
    if (c.receptionSolved)
        Solve("Velt2_deduction_reception", {"Word_Guestbook", "Word_FirstName_BeaverMom", "Word_LastName_BeaverSon"});
    if (c.closingSolved) Solve("Velt2_deduction_closing", {"Word_FirstName_BeaverSon", "Word_LastName_BeaverSon", "Word_Reception"});
    if (c.roomsSolved) Solve("Velt2_deduction_rooms", {"Word_Deer", "Word_VIPTent", "Word_StaffHut"});
    if (c.motherNamed) Name("Velt2_CharBeaverMom", "Word_FirstName_BeaverMom", "Word_LastName_BeaverSon");
    if (c.sonNamed) Name("Velt2_CharBeaverSon", "Word_FirstName_BeaverSon", "Word_LastName_BeaverSon");
    if (c.act2Begun) BoolService::SetBool("b_act2_start", true);

    ASSERT_TRUE(Play(kBeavers));
    // Compares two truths, so the test fails both when the ghost tour is missing and when it comes
    // too early.
    EXPECT_EQ(Line() == kGhostTourLine, c.ghostTour) << Line();
    ASSERT_TRUE(TapToOptionsOrEnd());
    if (!c.ghostTour) {
        // Looks at b_velt2_act2_start because the row act2_already_begun sets b_act2_start itself,
        // which would say nothing about this talk.
        EXPECT_EQ(BoolService::CheckBool("b_velt2_act2_start"), false);
        return;
    }
    EXPECT_TRUE(OfferedOptions().empty()) << "the ghost tour ends the talk by itself";
    // The start of the loading is awaited before its end. Waiting for the end alone would pass at
    // once, still in the old scene.
    ASSERT_TRUE(StepUntil([] { return game::InstanceService::LoadingScene; }, 3.0)) << "an area change";
    EXPECT_TRUE(BoolService::CheckBool("b_act2_start"));
    EXPECT_TRUE(BoolService::CheckBool("b_velt2_act2_start"));
    ASSERT_TRUE(StepUntil([] { return !game::InstanceService::LoadingScene && game::PlayerUnit::Instance; }, 15.0));
    // Read again because the area change may have put another player unit in place of the one the
    // fixture held.
    player = game::PlayerUnit::Instance.get();
    Wait(1.5);
    EXPECT_EQ(game::InstanceService::CurrentInstance->sceneName, "Reception");
    EXPECT_LT(GroundDistance({1.5f, 0.5f, -1.5f}), 0.3f) << "at Reception_Act2Start";
    EXPECT_FALSE(Talking());
    EXPECT_FALSE(MenuService::IsInMenu());
    Screenshot("Story_act2_begun");
}

// The first row meets every condition and is the one that expects the ghost tour. The others break
// it: "rooms_open" has true, true, false for the three deductions, so the rooms are unsolved and
// the result is false. Most change a single flag, while "no_deduction" clears all three deductions
// together.
INSTANTIATE_TEST_SUITE_P(
    Reception, Act1End,
    testing::Values(Act1EndCase{"everything", true, true, true, true, true, false, true},
                    Act1EndCase{"son_not_named", true, true, true, true, false, false, false},
                    Act1EndCase{"mother_not_named", true, true, true, false, true, false, false},
                    Act1EndCase{"rooms_open", true, true, false, true, true, false, false},
                    Act1EndCase{"closing_open", true, false, true, true, true, false, false},
                    Act1EndCase{"no_deduction", false, false, false, true, true, false, false},
                    Act1EndCase{"act2_already_begun", true, true, true, true, true, true, false}),
    [](const testing::TestParamInfo<Act1EndCase>& c) { return std::string(c.param.what); });

// --- act 2, from the preset act 1 leaves -----------------------------------------------------------

class Act2Reception : public ReceptionStory {
protected:
    // Boots straight into act 2, so these tests need not play act 1 through first.
    Act2Reception() : ReceptionStory("Scene_Boot_Act2Reception") {}
    static game::OverlayTutorialBox& Box() { return *MenuService::Instance->tutorialOverlayMenu; }
    static bool OverlayShows() { return Box().baseObject->activeSelf(); }
    // The same call opens a closed journal and closes an open one, so tests have to keep count:
    // after an odd number of calls it is open. The wait lets the change finish before the next
    // call.
    void ToggleJournal() {
        ASSERT_TRUE(MenuService::CheckToPlayerMenu());
        Wait(1.0);
    }
};

// Checks the ground the other act 2 test stands on, above all that the hint tutorial's flag is
// still unset. The position is the one Act1End expects after the ghost tour.
TEST_F(Act2Reception, ThePresetStandsInActTwoWithTheReceptionsCaseWrittenUp) {
    EXPECT_TRUE(BoolService::CheckBool("b_act2_start"));
    EXPECT_TRUE(BoolService::CheckBool("b_velt2_act2_start"));
    EXPECT_FALSE(BoolService::CheckBool("b_act2_hints_tutorial"));
    EXPECT_TRUE(BoolService::CheckCondition("c_named_beaverson"));
    EXPECT_TRUE(BoolService::CheckCondition("c_deduction_rooms_done"));
    EXPECT_LT(GroundDistance({1.5f, 0.5f, -1.5f}), 0.3f);
}

TEST_F(Act2Reception, ClosingTheJournalOpensTheHintBookTutorialOnce) {
    ToggleJournal();
    EXPECT_FALSE(OverlayShows()) << "not while the journal is open";
    ToggleJournal();
    ASSERT_TRUE(StepUntil([] { return OverlayShows(); }, 2.0));
    // An ASSERT, because the next line dereferences the tutorial.
    ASSERT_NE(Box().CurrentTutorial(), nullptr);
    EXPECT_EQ(Box().CurrentTutorial()->assetName(), "tutorial_hints");
    EXPECT_EQ(Box().title->Key(), "Tutorial.Hints.Title");
    EXPECT_EQ(Box().videoPlayer->clip->assetName(), "TutorialHintsVideo");
    // The flag is already set while the overlay is up, before any tap has put it away.
    EXPECT_TRUE(BoolService::CheckBool("b_act2_hints_tutorial"));
    Wait(1.0);
    Screenshot("Story_hints_tutorial");
    // Two taps at different places, with time between them, and the overlay is expected to be gone
    // after the second.
    TapScreen({960.0f, 540.0f});
    Wait(0.5);
    TapScreen({1350.0f, 150.0f});
    Wait(0.5);
    EXPECT_FALSE(OverlayShows());

    // One more opening and closing, the same steps that brought the tutorial up before; now the
    // flag is set and nothing may appear.
    ToggleJournal();
    ToggleJournal();
    Wait(1.0);
    EXPECT_FALSE(OverlayShows()) << "shown once";
}

// The counterpart to the act 2 test: it runs on the plain ReceptionStory fixture and opens and
// closes the journal in the same way. The flag must stay unset too, or the tutorial would count as
// shown before act 2 begins.
TEST_F(ReceptionStory, ClosingTheJournalInActOneShowsNoHintBookTutorial) {
    ASSERT_TRUE(MenuService::CheckToPlayerMenu());
    Wait(1.0);
    ASSERT_TRUE(MenuService::CheckToPlayerMenu());
    Wait(1.5);
    EXPECT_FALSE(MenuService::Instance->tutorialOverlayMenu->baseObject->activeSelf());
    EXPECT_FALSE(BoolService::CheckBool("b_act2_hints_tutorial"));
}

}  // namespace

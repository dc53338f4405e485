// The journal on the real services scene in the reception: opened and closed from the HUD's
// journal button, its tabs and the page it remembers, the map's marks and act drawings, the
// deduction list beside the sheet, and the exclamation marks of the HUD button and the
// deductions tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Triggers/Sequences/CustomCommands/OpenBookMenuCommand.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"
#include "game/UI/Scripts/DeductionMenu/DeductionListButton.h"
#include "game/UI/Scripts/DeductionMenu/DeductionListMenu.h"
#include "game/UI/Scripts/Hud/HudElement.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalMenu.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalTopBarButton.h"
#include "game/UI/Scripts/PlayerMenu/TopBarButton.h"
#include "game/UI/Scripts/SuspectMenu/SuspectNameVerticalList.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "tests/support/ScreenPoint.h"
#include "tests/support/ServicesFixture.h"

namespace {

using game::DeductionListButton;
using game::DeductionWordMenu;
using game::JournalMenu;
using game::MenuService;
using game::PlayerInventory;

// Paths run from the scene root down. Object() looks them up by exact name, so renaming an object
// anywhere along a path breaks every test that goes through it.
constexpr const char* kJournal = "Services/JournalCanvas/Journal";
constexpr const char* kMap = "Services/JournalCanvas/Journal/Book/MapPage/Map";
// Asset names of the two deductions listed at the start. The same strings key
// DeductionWordMenu::currentAnswers and are what Row() compares with.
constexpr const char* kReception = "Velt2_deduction_reception";
constexpr const char* kLantern = "Velt2_deduction_lantern_jetty";
// Seconds to wait for the journal to slide in, for a page to change and for the journal to leave.
// Opening needs the first two one after the other, 0.2 + 0.35 = 0.55 s, because the page comes in
// after the slide.
constexpr double kTurnOn = 0.2;
constexpr double kSwitch = 0.35;
constexpr double kTurnOff = 0.3;

class Journal : public menusvc::ServicesFixture {
protected:
    // A failed ASSERT here keeps the test body from running, so no test works on a HUD that was
    // never loaded. The map tests also depend on the area being the reception.
    void SetUp() override {
        ASSERT_TRUE(EnterArea("Reception"));
        StepSeconds(0.4);  // the HUD has come in
    }

    // The path must exist, as the result is dereferenced unchecked. Inactive objects are included
    // because closed pages, marks and drawings are looked up while they are switched off.
    static engine::GameObject& Object(const std::string& path) { return *engine::GameObject::FindIncludingInactive(path); }
    static JournalMenu& Book() { return *Service().playerMenu; }
    static game::DeductionListMenu& List() { return *Book().deductionListMenu; }
    // True only if the object and all its parents are active, so a mark that is switched on inside
    // a hidden page counts as not shown. Tests that need the object's own switch ask activeSelf()
    // instead.
    static bool Shows(const std::string& path) { return Object(path).activeInHierarchy(); }
    static bool JournalShows() { return Book().baseObject->activeSelf(); }
    static std::string Title() { return Book().leftBannerTitle->Key(); }
    // Collects all the active pages, in ascending order, instead of stopping at the first.
    // Comparing with a one-element list therefore catches both a page left on after a switch and a
    // journal with no page at all.
    static std::vector<int> PagesShown() {
        std::vector<int> shown;
        for (int page = 0; page < 4; ++page)
            if (Book().GetPage(page)->gameObject()->activeSelf()) shown.push_back(page);
        return shown;
    }
    static glm::vec2 MiddleOf(const std::string& path) {
        return testsupport::CentreOnScreen(*Object(path).GetComponent<engine::RectTransform>());
    }
    // Press and release go into separate frames, so the UI sees the press before the release. The
    // point is worked out once, before the press, so both land on the same spot even if the
    // control moves in between.
    void Tap(const std::string& path) {
        const glm::vec2 at = MiddleOf(path);
        engine().devices().Push({engine::DeviceEventKind::PointerDown, at.x, at.y, {}, 0});
        Step();
        engine().devices().Push({engine::DeviceEventKind::PointerUp, at.x, at.y, {}, 0});
        Step();
    }
    // Taps the real HUD button and waits out both stages, so the caller finds the first page fully
    // in. An ASSERT in a helper leaves only the helper; the test that called it carries on.
    void OpenFromHud() {
        Tap("Services/HudCanvas/JournalButton");
        StepSeconds(kTurnOn + kSwitch);
        ASSERT_TRUE(JournalShows());
    }
    void CloseWithItsButton() {
        Tap(std::string(kJournal) + "/Book/CloseButton");
        StepSeconds(kTurnOff);
        ASSERT_FALSE(JournalShows());
    }
    // The order of the tab names is the page numbering: 0 deductions, 1 suspects, 2 evidence, 3
    // map. The page must lie in that range and the journal must already be open, since the tab is
    // really tapped.
    void ShowPage(int page) {
        const char* tabs[] = {"DeductionsTab", "SuspectsTab", "EvidenceTab", "MapTab"};
        Tap(std::string(kJournal) + "/" + tabs[page]);
        StepSeconds(kSwitch);
    }
    // Puts one of each named item straight into the inventory. Nothing here redraws a page, so
    // tests change page or reopen the journal before they look at the result.
    static void Give(std::initializer_list<const char*> words) {
        for (const char* word : words) PlayerInventory::AddItem(PlayerInventory::GetItem(word), 1, true, true);
    }
    // Keeps the order of the list's own buttons, so comparing the result checks the sorting as
    // well as the contents.
    static std::vector<std::string> ListedDeductions() {
        std::vector<std::string> names;
        for (const auto& [cell, row] : List().buttons) names.push_back(row->deductionSO->assetName());
        return names;
    }
    // Throws when there is no such row, which gtest reports as a failure of the running test.
    // Tests call it again after each page change instead of keeping the reference, because the
    // rows may have been rebuilt.
    static DeductionListButton& Row(const std::string& deduction) {
        for (const auto& [cell, row] : List().buttons)
            if (row->deductionSO->assetName() == deduction) return *row;
        throw std::runtime_error("no row for " + deduction);
    }
    // Height in the parent's units, growing upward: a row further down the list has the smaller
    // value.
    static float Y(const engine::Component& c) { return c.gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().y; }
};

// --- opening, tabs and the page kept ---------------------------------------------------------------

TEST_F(Journal, TheHudButtonOpensItFromTheTopLeftAndItsCloseButtonClosesIt) {
    const auto& button = *Object("Services/HudCanvas/JournalButton").GetComponent<engine::RectTransform>();
    // Anchor and pivot are both the top left corner, so the positions below are offsets from that
    // corner: hidden, the button sits 550 units to the left of it; shown, 50.8 to the right and 30
    // down.
    EXPECT_EQ(button.anchorMin(), glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(button.pivot(), glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(button.localScale(), glm::vec3(1.4f));
    const auto& slide = *Object("Services/HudCanvas/JournalButton").GetComponent<game::HudElement>();
    EXPECT_EQ(slide.hidePosition, glm::vec2(-550.0f, -30.0f));
    EXPECT_EQ(slide.showPosition, glm::vec2(50.8f, -30.0f));
    // The 0.4 s spent in SetUp is enough for the slide to have reached its end.
    EXPECT_NEAR(button.anchoredPosition().x, 50.8f, 0.01f);

    Tap("Services/HudCanvas/JournalButton");
    // Only the two frames of the tap have passed, so the 0.2 s slide is still running.
    EXPECT_TRUE(Book().IsTurningOnOrOff());
    EXPECT_FALSE(MenuService::CheckToPlayerMenu()) << "a journal on its way in ignores the toggle";
    StepSeconds(kTurnOn);
    EXPECT_FALSE(Book().IsTurningOnOrOff());
    EXPECT_FLOAT_EQ(Book().rectTransform->anchoredPosition().y, JournalMenu::kShownY);
    EXPECT_TRUE(MenuService::IsInMenu());
    // The panel is in place by now, but the page needs its own switch time before page, title and
    // visibility can be checked.
    StepSeconds(kSwitch);
    EXPECT_EQ(Book().GetCurrentPage(), 0) << "the first opening of a run shows the deductions";
    EXPECT_EQ(PagesShown(), std::vector<int>{0});
    EXPECT_EQ(Title(), "PlayerMenu.Deductions");
    EXPECT_FALSE(Shows(std::string(kJournal) + "/Prompts"));
    EXPECT_FALSE(Shows("Services/JournalCanvas/CloseBorder"));
    EXPECT_FALSE(Shows(std::string(kJournal) + "/LeftArrow"));

    CloseWithItsButton();
    EXPECT_FALSE(MenuService::IsInMenu());
    EXPECT_EQ(hud.back(), false) << "the HUD comes back";
}

TEST_F(Journal, EachTabShowsItsOwnPageTitleAndBannerColour) {
    OpenFromHud();
    const char* titles[] = {"PlayerMenu.Deductions", "PlayerMenu.Suspects", "PlayerMenu.Inventory", "PlayerMenu.Map"};
    // The journal opens on page 0 and the order is 3, 1, 2, 0, so each tap is a real change of
    // page and the deductions page is also reached by its tab.
    for (int page : {3, 1, 2, 0}) {
        ShowPage(page);
        EXPECT_EQ(Book().GetCurrentPage(), page);
        EXPECT_EQ(PagesShown(), std::vector<int>{page});
        EXPECT_EQ(Title(), titles[page]);
        EXPECT_FLOAT_EQ(Book().GetPage(page)->alpha(), 1.0f) << page;
        EXPECT_EQ(Book().bannerImage->color(), Book().subMenuButtons[static_cast<std::size_t>(page)]->selectedColor) << page;
        // All four tabs are checked after each switch, so a tab that keeps its selected colour
        // after being left is caught too.
        for (int tab = 0; tab < 4; ++tab) {
            // The button list is typed for the general top bar button, while the icon and its two
            // colours are reached through the journal's own type. The cast is unchecked, so each
            // entry must really be a JournalTopBarButton.
            const auto& button = static_cast<const game::JournalTopBarButton&>(*Book().subMenuButtons[static_cast<std::size_t>(tab)]);
            const engine::Color wanted = tab == page ? button.selectedIconColor : button.unselectedIconColor;
            EXPECT_NEAR(button.icon->color().r, wanted.r, 1e-4f) << page << " / tab " << tab;
            EXPECT_NEAR(button.icon->color().b, wanted.b, 1e-4f) << page << " / tab " << tab;
        }
    }
    // Just outside the range 0 to 3 at either end: the title key comes back empty and the page
    // null.
    EXPECT_EQ(JournalMenu::GetTitleKey(4), "");
    EXPECT_EQ(Book().GetPage(-1), nullptr);
}

TEST_F(Journal, ASecondTabDuringASwitchFinishesTheFirstAtOnce) {
    OpenFromHud();
    // Called directly instead of tapped, so that the second request falls 0.05 s into the first
    // switch without the extra frames of a tap.
    Book().SwitchMenu(2, true, 0);
    StepSeconds(0.05);
    Book().SwitchMenu(3, true, 0);
    // The second request doesn't drop the first. It jumps the first to its end, with page 2
    // active, opaque and titled, and then starts its own switch from there.
    EXPECT_EQ(PagesShown(), std::vector<int>{2}) << "the evidence page came in at once";
    EXPECT_FLOAT_EQ(Book().GetPage(2)->alpha(), 1.0f);
    EXPECT_EQ(Title(), "PlayerMenu.Inventory");
    // After 0.2 s the new switch is past the point where the pages are exchanged, and after 0.4 s
    // the whole 0.35 s is over and page 3 is opaque.
    StepSeconds(0.2);
    EXPECT_EQ(PagesShown(), std::vector<int>{3});
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Book().GetPage(3)->alpha(), 1.0f);
}

TEST_F(Journal, ItReopensOnThePageLeftAndOpensWhereTheGameAsks) {
    OpenFromHud();
    ShowPage(JournalMenu::kMapPage);
    CloseWithItsButton();
    OpenFromHud();
    EXPECT_EQ(Book().GetCurrentPage(), JournalMenu::kMapPage);
    EXPECT_EQ(PagesShown(), std::vector<int>{JournalMenu::kMapPage});
    CloseWithItsButton();

    // Mrs Beaver is met and both her name words are found: the journal opens on the suspects.
    game::SuspectService::SetMet(*engine::Resources::Load<game::DialogueCharacter>("Velt2_CharBeaverMom"));
    // The mother's last name is found through the son's word; the pair counts as complete for her.
    // With a name ready to be filled in, the suspects page wins over the map page that was left
    // last.
    Give({"Word_FirstName_BeaverMom", "Word_LastName_BeaverSon"});
    OpenFromHud();
    EXPECT_EQ(PagesShown(), std::vector<int>{JournalMenu::kSuspectsPage});
    // Leaves the journal on another page, so that the suspects page seen at the end can't come
    // from the remembered one.
    ShowPage(JournalMenu::kEvidencePage);
    CloseWithItsButton();
    // Without this the beaver's waiting name would open the suspects page by itself, and the
    // command would prove nothing.
    game::SuspectService::suspectCharacters.clear();

    // A scripted sequence asks for the suspects page; it opens there once the sequence ends.
    auto* command = engine::GameObject::Create("OpenBook")->AddComponent<game::OpenBookMenuCommand>();
    command->Menu = JournalMenu::kSuspectsPage;
    // Finishing the command only stores the wanted page in SequenceTrigger::OpenMenu.
    // TryOpenMenuFromCommand() then opens the journal on it and sets the field back to -1, meaning
    // nothing is asked for, so one request opens the journal once.
    command->FinishEarly();
    EXPECT_EQ(game::SequenceTrigger::OpenMenu, JournalMenu::kSuspectsPage);
    game::SequenceTrigger::TryOpenMenuFromCommand();
    EXPECT_EQ(game::SequenceTrigger::OpenMenu, -1);
    StepSeconds(kTurnOn + kSwitch);
    EXPECT_TRUE(JournalShows());
    EXPECT_EQ(Book().GetCurrentPage(), JournalMenu::kSuspectsPage);
    EXPECT_EQ(PagesShown(), std::vector<int>{JournalMenu::kSuspectsPage});
}

// --- the map -----------------------------------------------------------------------------------------

struct MapCase {
    // Also becomes the end of the test's name, so it may hold only letters, digits and underscores
    // and must differ from row to row.
    const char* what;
    bool staffHutLeft;        // a snapshot of the staff hut
    bool guestBookSearched;   // the reception's picture completed
    bool beaversTalkedTo;     // the reception's conversation played (the beavers' too)
    bool beaversMet;
    bool crocMet;
    bool crocSearched;
    // What the map shows.
    const char* staffHutLabel;
    // The reception's mark stays until both the guest book is searched and the beavers are talked
    // to. The beavers' and the croc's marks also need the character to be met: an unmet croc that
    // was never searched has none.
    bool receptionMark;
    bool beaverMark;
    bool crocMark;
};

class MapMarks : public Journal, public ::testing::WithParamInterface<MapCase> {};

// All the state is put in place before the journal opens, so the map is worked out from the
// finished set when its page is shown.
TEST_P(MapMarks, FollowWhatIsLeftToDo) {
    const MapCase& c = GetParam();
    if (c.staffHutLeft) game::InstanceService::InstanceSaves["DuckApartment"];
    if (c.guestBookSearched) game::InvestigateMenu::CompletedInspections.push_back("velt2_InspectionObject_GuestBook");
    if (c.crocSearched) game::InvestigateMenu::CompletedInspections.push_back("InspectionObject_Croc");
    engine::OrderedMap<std::string, int> plays;
    if (c.beaversTalkedTo) plays["ACT1_reception_beavers"] = 1;
    // Loaded in all the cases, with an empty table when nobody was talked to, so "not played" goes
    // through the same loading path as "played once".
    game::DialogueService::LoadConversationPlays(&plays);
    const auto meet = [](const char* character, bool met) {
        // The flag is written for false as well as true, so each case states outright who has been
        // met.
        game::SuspectService::GetSuspect(*engine::Resources::Load<game::DialogueCharacter>(character)).isMet = met;
    };
    meet("Velt2_CharBeaverMom", c.beaversMet);
    meet("Velt2_CharCroc", c.crocMet);

    OpenFromHud();
    ShowPage(JournalMenu::kMapPage);
    const std::string map = kMap;
    EXPECT_EQ(Object(map + "/StaffHut/Label").GetComponent<game::LocalizableTMPText>()->Key(), c.staffHutLabel);
    // The reception has its name in each case, even though no snapshot of it is ever added here.
    EXPECT_EQ(Object(map + "/Reception/Label").GetComponent<game::LocalizableTMPText>()->Key(), "Map.Reception")
        << "the area the detective stands in";
    EXPECT_FALSE(Shows(map + "/StaffHut/Exclaim")) << "nothing to do there";
    EXPECT_EQ(Shows(map + "/Reception/Exclaim"), c.receptionMark);
    EXPECT_EQ(Shows(map + "/BeaverMom/Exclaim"), c.beaverMark);
    EXPECT_EQ(Shows(map + "/BeaverMom/Portrait"), c.beaversMet);
    EXPECT_EQ(Shows(map + "/BeaverMom/Question"), !c.beaversMet);
    EXPECT_EQ(Shows(map + "/Croc/Exclaim"), c.crocMark);
    EXPECT_FALSE(Shows(map + "/Pigeon/Exclaim")) << "an unmet character never has a mark";
}

// The third row is the telling one for the reception: the talk is done but the book is not, and
// the mark stays. In the second row both characters are met with nothing done, so all three marks
// show.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapMarks,
    ::testing::Values(
        MapCase{"NothingDone", false, false, false, false, false, false, "???", true, false, false},
        MapCase{"MetButNotTalkedTo", true, false, false, true, true, false, "Map.StaffHut", true, true, true},
        MapCase{"TalkedToButBookUnsearched", false, false, true, true, false, false, "???", true, false, false},
        MapCase{"EverythingDone", true, true, true, true, true, true, "Map.StaffHut", false, false, false}),
    [](const ::testing::TestParamInfo<MapCase>& param) { return std::string(param.param.what); });

TEST_F(Journal, TheMapShowsTheDrawingOfTheLatestActAndPutsThemAwayWhenHidden) {
    struct Case {
        std::vector<const char*> flags;
        const char* drawing;
        bool promptShows;
    };
    // The latest act wins: with the flags of acts 3 and 4 both set, Act4 is drawn. The order of
    // the rows matters for the last one, where the prompt shows because hiding the map after the
    // third row left it switched on.
    const Case cases[] = {
        {{}, "Act2", false},
        {{"b_velt2_act3"}, "Act3", false},
        {{"b_velt2_act3", "b_velt2_act4"}, "Act4", false},
        {{"b_velt2_act4", "b_velt2_end_game_state"}, "Act5", true},  // the prompt keeps its state
    };
    OpenFromHud();
    const std::string acts = std::string(kMap) + "/Acts/";
    for (const Case& c : cases) {
        for (const char* flag : c.flags) game::BoolService::SetBool(flag, true);
        ShowPage(JournalMenu::kMapPage);
        for (const char* drawing : {"Act2", "Act3", "Act4", "Act5"})
            EXPECT_EQ(Shows(acts + drawing), std::string(drawing) == c.drawing) << c.drawing << " / " << drawing;
        EXPECT_EQ(Shows(acts + "SelectPrompt"), c.promptShows) << c.drawing;
        ShowPage(JournalMenu::kDeductionPage);
        // Asks for the drawing's own switch. The map page is hidden by now, so Shows() would be
        // false for each drawing whether or not it had been put away.
        for (const char* drawing : {"Act2", "Act3", "Act4", "Act5"})
            EXPECT_FALSE(Object(acts + drawing).activeSelf()) << "put away: " << drawing;
        EXPECT_TRUE(Object(acts + "SelectPrompt").activeSelf());
        // Each row must start with no act flag set, or an act from an earlier row would decide the
        // drawing of the next.
        for (const char* flag : c.flags) game::BoolService::SetBool(flag, false);
    }
}

// The office cat on the map: a question mark until met, then its portrait, marked while its
// talk or one of its questions is still to come.
TEST_F(Journal, TheOfficeCatOnTheMapIsMarkedWhileItsTalkOrAQuestionIsLeft) {
    const std::string cat = std::string(kMap) + "/Cat/";
    // Hands back a reference to the play count, so a conversation can be marked as played by
    // assignment, without running it.
    auto plays = [](const char* conversation) -> int& { return game::DialogueService::_conversationDict[conversation].Plays; };
    OpenFromHud();
    ShowPage(JournalMenu::kMapPage);
    EXPECT_TRUE(Shows(cat + "Question"));
    EXPECT_FALSE(Shows(cat + "Portrait"));
    EXPECT_FALSE(Shows(cat + "Exclaim")) << "nothing is marked before the cat is met";

    game::SuspectService::SetMet(*engine::Resources::Load<game::DialogueCharacter>("Velt2_CharCat"));
    struct Case {
        std::vector<const char*> played;
        bool hasLetter;
        bool marked;
    };
    // The rows build on each other, since plays and letter are never taken back. By the third the
    // talk and two questions are done and the mark goes; the letter in the fourth opens one more
    // question and brings it back; playing that question in the fifth clears it.
    const Case cases[] = {
        {{}, false, true},
        {{"ACT2_office_cat"}, false, true},  // questions are left
        {{"ACT2_interrogate_cat_lantern", "ACT2_interrogate_cat_night"}, false, false},  // the letter is not found yet
        {{}, true, true},                                                                  // found: it can be asked about
        {{"ACT2_interrogate_cat_letter"}, true, false},
    };
    for (const Case& c : cases) {
        for (const char* conversation : c.played) plays(conversation) = 1;
        if (c.hasLetter) Give({"Item_BirthdayLetter"});
        // The state was changed while the map was showing, so the page is left and shown again to
        // have the cat's marks worked out anew.
        ShowPage(JournalMenu::kDeductionPage);
        ShowPage(JournalMenu::kMapPage);
        EXPECT_TRUE(Shows(cat + "Portrait"));
        EXPECT_FALSE(Shows(cat + "Question"));
        EXPECT_EQ(Shows(cat + "Exclaim"), c.marked) << (c.played.empty() ? "-" : c.played.back()) << ", letter " << c.hasLetter;
    }
    // The name shows that the right portrait was chosen, the check after it that a picture really
    // stands behind that name.
    EXPECT_EQ(Object(cat + "Portrait").GetComponent<engine::Image>()->sprite()->name(), "Portraits/CatPortrait");
    EXPECT_TRUE(Object(cat + "Portrait").GetComponent<engine::Image>()->sprite()->HasPicture());
}

// --- the deduction list ----------------------------------------------------------------------------

TEST_F(Journal, TheListIsRebuiltOpenFirstThenSolvedWithTheFirstRowOnTheSheet) {
    OpenFromHud();
    EXPECT_EQ(ListedDeductions(), (std::vector<std::string>{kReception, kLantern})) << "the act-3 one is not shown yet";
    EXPECT_FALSE(List().closedLine->gameObject()->activeSelf()) << "no divider without a solved deduction";
    EXPECT_EQ(List().wordMenu->CurrentDeduction()->assetName(), kReception);
    // Found words out of needed ones. A row with none found already uses the colour meant for an
    // incomplete count.
    EXPECT_EQ(Row(kReception).wordNumberText->text(), "0/5");
    EXPECT_EQ(Row(kReception).wordNumberText->color(), Row(kReception).someWordColor);

    // The reception is solved elsewhere and the lantern's words are all found; the page is shown again.
    DeductionWordMenu::currentAnswers[kReception].Completed = true;
    Give({"Word_Lantern", "Word_Mud", "Word_Velt", "Word_VIPTent"});
    ShowPage(JournalMenu::kMapPage);
    ShowPage(JournalMenu::kDeductionPage);
    EXPECT_EQ(ListedDeductions(), (std::vector<std::string>{kLantern, kReception}));
    // Solved deductions aren't counted: of the two listed, only the lantern is open.
    EXPECT_EQ(List().IncompleteAvailableDeductionCount, 1);
    EXPECT_EQ(Row(kLantern).wordNumberText->text(), "4/4");
    EXPECT_EQ(Row(kLantern).wordNumberText->color(), Row(kLantern).allWordColor);
    EXPECT_TRUE(Row(kReception).tick->activeSelf());
    EXPECT_FALSE(Row(kReception).wordNumberText->gameObject()->activeSelf());
    ASSERT_TRUE(List().closedLine->gameObject()->activeSelf());
    // The divider must lie between the groups: lower than the last open row, higher than the first
    // solved one.
    EXPECT_LT(Y(*List().closedLine), Y(Row(kLantern)));
    EXPECT_GT(Y(*List().closedLine), Y(Row(kReception)));
    EXPECT_EQ(List().wordMenu->CurrentDeduction()->assetName(), kLantern);

    // The attached row shows its four owned words, three to a line: two lines and the margin,
    // pushing the solved row and the divider down.
    EXPECT_EQ(List().ButtonAttachedToSubMenu(), &Row(kLantern));
    EXPECT_EQ(Row(kLantern).clueWords.size(), 4u);
    // Four words at three to a line take two lines: 2 * 38 + 30 = 106 units. The same 106 comes
    // back below, when this area closes.
    EXPECT_FLOAT_EQ(Row(kLantern).allClueArea->sizeDelta().y, 2 * 38.0f + 30.0f);
    // Taken while the lantern's words are still unfolded, since the press changes the row's height
    // on the list.
    const float solvedRowBefore = Y(Row(kReception));
    List().ButtonPressed(&Row(kReception));
    EXPECT_FALSE(Row(kLantern).IsExpanded());
    EXPECT_FALSE(Row(kReception).IsExpanded()) << "a solved row never expands";
    EXPECT_FLOAT_EQ(Y(Row(kReception)), solvedRowBefore + 106.0f) << "the rows below move back up";
}

TEST_F(Journal, WithEverythingSolvedInALaterActTheLastSolvedOneOpensAgainWithItsWordsCleared) {
    for (const char* name : {kReception, kLantern}) {
        DeductionWordMenu::currentAnswers[name].Completed = true;
        DeductionWordMenu::currentAnswers[name].currentWords = {"Word_Lantern"};
    }
    OpenFromHud();
    // The lantern was entered in the saved answers second and is listed first among the solved
    // rows, the reverse of the order the two have while open.
    EXPECT_EQ(ListedDeductions(), (std::vector<std::string>{kLantern, kReception})) << "no act flag: only solved rows";
    EXPECT_EQ(List().IncompleteAvailableDeductionCount, 0);
    EXPECT_TRUE(List().closedLine->gameObject()->activeSelf());

    game::BoolService::SetBool("b_velt2_act2_start", true);
    ShowPage(JournalMenu::kMapPage);
    ShowPage(JournalMenu::kDeductionPage);
    // The same order as before for another reason: the lantern now leads as the one open row. The
    // count above the sheet of solved ones goes from 0 to 1.
    EXPECT_EQ(ListedDeductions(), (std::vector<std::string>{kLantern, kReception}));
    EXPECT_EQ(List().IncompleteAvailableDeductionCount, 1);
    const game::DeductionWorkSave& reopened = *DeductionWordMenu::GetDeductionAnswers(kLantern);
    EXPECT_FALSE(reopened.Completed);
    // The word places may stay in the saved answer, but each must be blank; the "Word_Lantern" put
    // in above has to be gone.
    for (const std::string& word : reopened.currentWords) EXPECT_EQ(word, "") << "its words are cleared";
    EXPECT_TRUE(DeductionWordMenu::GetDeductionAnswers(kReception)->Completed);
}

// --- the marks of the HUD button and the deductions tab --------------------------------------------

TEST_F(Journal, TheMarksCallForADeductionWhoseWordsAreAllFoundAndTheStoreDropsUnknownSuspects) {
    const std::string hudMark = "Services/HudCanvas/JournalButton/Exclaim";
    const std::string tabMark = std::string(kJournal) + "/DeductionsTab/Exclaim";
    EXPECT_FALSE(Shows(hudMark));

    // Three of the lantern's four words, so the count is 3/4 and neither mark may show yet.
    Give({"Word_Lantern", "Word_Mud", "Word_Velt"});
    // The index creates a suspect entry under a name that no character has. It must be gone once
    // the journal has been opened and closed.
    game::SuspectService::suspectCharacters["NoSuchCharacter"];
    OpenFromHud();
    EXPECT_FALSE(Shows(tabMark)) << "one word of the lantern's is still missing";
    CloseWithItsButton();
    EXPECT_FALSE(Shows(hudMark));
    EXPECT_FALSE(game::SuspectService::suspectCharacters.contains("NoSuchCharacter"));

    Give({"Word_VIPTent"});
    OpenFromHud();
    EXPECT_FALSE(Shows(hudMark)) << "the HUD's mark is not worked out while the HUD is away";
    EXPECT_TRUE(Shows(tabMark));
    // The HUD button's mark is refreshed as the HUD returns, so the journal has to be closed
    // before that mark can be checked.
    CloseWithItsButton();
    EXPECT_TRUE(Shows(hudMark)) << "the HUD came back";

    DeductionWordMenu::currentAnswers[kLantern].Completed = true;
    // The answer was marked as solved by hand, so the event is raised by hand too. The button's
    // mark follows it at once, with no page change or reopening.
    DeductionWordMenu::OnCompleteDeduction.Invoke();
    EXPECT_FALSE(Shows(hudMark)) << "solved: nothing is waiting any more";

    // A met suspect whose two name words are owned calls for naming, until named right.
    const auto* beaver = engine::Resources::Load<game::DialogueCharacter>("Velt2_CharBeaverMom");
    game::SuspectService::SetMet(*beaver);
    Give({"Word_FirstName_BeaverMom", "Word_LastName_BeaverSon"});
    game::SuspectNameVerticalList::OnCompleteName.Invoke();
    EXPECT_TRUE(Shows(hudMark));
    // Both names must be stored before the event is raised, because the mark is worked out again
    // at that moment from what the suspect holds.
    game::SuspectService::GetSuspect(*beaver).firstName = "Word_FirstName_BeaverMom";
    game::SuspectService::GetSuspect(*beaver).lastName = "Word_LastName_BeaverSon";
    game::SuspectNameVerticalList::OnCompleteName.Invoke();
    EXPECT_FALSE(Shows(hudMark));
}

}  // namespace

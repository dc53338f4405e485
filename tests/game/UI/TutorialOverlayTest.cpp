// The tutorial overlay on the real services scene in a demo area: paging by tap and Start, when
// it may close, its flag (a tutorial shows once), what closing opens (the journal page, then the
// tutorial's conversation at the next HUD show; never for the deducing tutorial), and the tap-to-
// move hint and the pointing arrow that wait for the first close.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "engine/core/Transform.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/Interaction/InteractObject.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/Hud/Tutorial/OverlayTutorialBox.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalMenu.h"
#include "game/UI/Scripts/Hud/Tutorial/PointAtObjectArrow.h"
#include "game/UI/Scripts/Hud/Tutorial/TapToMoveTutorial.h"
#include "game/UI/Scripts/Hud/Tutorial/TutorialMessageSO.h"
#include "game/Utility/TimeService.h"
#include "tests/support/ServicesFixture.h"

namespace {

using game::MenuService;
using game::OverlayTutorialBox;
using game::TutorialMessageSO;

// Builds a tutorial record as JSON with message keys Page.1, Page.2 and so on. The extra text is
// pasted inside the fields object right after the messages array, so it must begin with a comma
// and hold complete fields.
std::string Record(int pages, const std::string& extra = "") {
    std::string messages;
    for (int page = 1; page <= pages; ++page)
        messages += std::string(page > 1 ? "," : "") + R"({"videoClip": "TutorialMoveVideo", "messageKey": "Page.)" +
                    std::to_string(page) + R"("})";
    return R"({"type": "TutorialMessageSO", "fields": {"titleKey": "Title", "messages": [)" + messages + "]" + extra +
           "}}";
}

class TutorialOverlay : public menusvc::ServicesFixture {
protected:
    void SetUp() override {
        // The records are added before any test asks for them; Load then finds them by file name,
        // without folder or extension.
        auto& records = engine::Engine::Current().Get<engine::ResourceDatabase>();
        records.AddVirtualFile("Tutorials/tut_one.json", Record(1));
        records.AddVirtualFile("Tutorials/tut_three.json", Record(3));
        // The deducing tutorial's fixed name: its journal page never opens.
        records.AddVirtualFile("Tutorials/tutorial_deduction.json", Record(1, R"(, "openSubMenu": 0)"));
        // Opens a journal page and names a conversation, but under a condition that is false, so
        // the journal can be seen to open while the conversation stays out.
        records.AddVirtualFile("Tutorials/tut_convo_never.json",
                               Record(1, R"(, "openSubMenu": 1, "conversationOnClose": "ACT1_tutorial_map_monologue",
                                         "checkForConvoOnClose": "c_never")"));
        // A fatal failure here stops the set-up, and gtest then skips the test body, so no test
        // runs outside the area.
        ASSERT_TRUE(EnterArea("TestMovementArea"));
        game::InputService::SetActionMap("Gameplay");
        // The counters start at 0 in every test because gtest builds a new fixture object for each
        // one.
        OverlayTutorialBox::OnClose.Add([this] { ++closes; });
        game::DialogueService::OnStartConversation.Add([this] { ++conversations; });
        Step(2);
    }

    static const TutorialMessageSO* Load(const char* name) { return engine::Resources::Load<TutorialMessageSO>(name); }
    static OverlayTutorialBox& Box() { return *Service().tutorialOverlayMenu; }
    static bool Shows() { return Box().baseObject->activeSelf(); }
    static std::string Counter() { return Box().valueText->text(); }
    static std::string PageKey() { return Box().message->Key(); }
    static bool ClosePromptShows() { return Box().closePromptMobile->activeSelf(); }
    static bool JournalShows() { return Service().playerMenu->baseObject->activeSelf(); }

    /// Opens `name` and lets its turn-on and first page finish.
    void Open(const char* name) {
        // A failed ASSERT only leaves this helper, not the calling test, so the caller's next
        // checks still run; the name in the message tells which tutorial was refused.
        ASSERT_TRUE(MenuService::OpenTutorialOverlayMenu(Load(name))) << name;
        StepSeconds(0.7);
    }
    /// A finger down and up on the screen, as the input script gives a tap.
    void Tap(float x, float y) {
        // Press and release are pushed in separate steps, so the press is handled in a frame of
        // its own before the finger lifts. The wait afterwards lets a page change finish.
        engine().devices().Push({engine::DeviceEventKind::PointerDown, x, y, {}, 0});
        Step();
        engine().devices().Push({engine::DeviceEventKind::PointerUp, x, y, {}, 0});
        Step();
        StepSeconds(0.4);
    }
    void TapMiddle() { Tap(960, 540); }
    // Taps the spot where the close button sits, then waits longer than a plain tap does, so that
    // the fade-out is over. While the button is hidden, the same tap counts as one anywhere else
    // and asks for the next page.
    void TapCloseButton() {
        Tap(1350, 150);
        StepSeconds(0.3);
    }

    int closes = 0;
    int conversations = 0;
};

TEST_F(TutorialOverlay, ShowsItsFirstPageWithItsCountAndIsClosableOnlyOnceTheLastPageHasShown) {
    // The one-page tutorial is on its last page at once, so Start closes it. The three-page one
    // goes 1/3, 2/3, 3/3 and back to 2/3 before it is closed, which covers both sides of the
    // closing rule.
    const struct {
        const char* tutorial;
        const char* counter;
        bool closable;
    } cases[] = {{"tut_one", "1/1", true}, {"tut_three", "1/3", false}};
    for (const auto& c : cases) {
        Open(c.tutorial);
        EXPECT_TRUE(Shows()) << c.tutorial;
        EXPECT_TRUE(game::TimeService::_paused) << c.tutorial;
        EXPECT_EQ(Box().title->Key(), "Title");
        EXPECT_EQ(Counter(), c.counter) << c.tutorial;
        EXPECT_EQ(PageKey(), "Page.1") << c.tutorial;
        EXPECT_EQ(Box().CanClose(), c.closable) << c.tutorial;
        EXPECT_EQ(ClosePromptShows(), c.closable) << c.tutorial;
        EXPECT_TRUE(Box().videoPlayer->IsPlaying()) << "the page's clip plays";
        PressKey("escape");  // Start: closes a closable box, else shows the next page
        StepSeconds(0.4);
        if (c.closable) {
            EXPECT_FALSE(Shows()) << c.tutorial;
        } else {
            EXPECT_TRUE(Shows());
            EXPECT_EQ(Counter(), "2/3");
            EXPECT_FALSE(ClosePromptShows());
            TapCloseButton();  // the close button is hidden: the tap only asks for the next page
            EXPECT_TRUE(Shows());
            EXPECT_EQ(Counter(), "3/3");
            EXPECT_TRUE(Box().CanClose());
            TapMiddle();
            EXPECT_EQ(Counter(), "3/3") << "a tap on the last page neither pages on nor closes";
            EXPECT_TRUE(Shows());
            // Paging back is called directly. It shows that the right to close is remembered once
            // the last page has been seen, and not worked out from the current page.
            Box().ChangeValue(-1);
            StepSeconds(0.4);
            EXPECT_EQ(Counter(), "2/3");
            EXPECT_TRUE(Box().CanClose()) << "paging back keeps the right to close";
            EXPECT_TRUE(ClosePromptShows());
            TapCloseButton();
            EXPECT_FALSE(Shows());
        }
        // Both paths must end out of the menu and unpaused, which also gives the next case a clean
        // start.
        EXPECT_FALSE(MenuService::IsInMenu()) << c.tutorial;
        EXPECT_FALSE(game::TimeService::_paused) << c.tutorial;
    }
    EXPECT_EQ(closes, 2);
}

TEST_F(TutorialOverlay, AFlaggedTutorialShowsOnceAndAFlaglessOneEveryTime) {
    const TutorialMessageSO* move = Load("tutorial_move");
    // The flag must start unset, otherwise Open would be refused and the rest would prove nothing.
    ASSERT_FALSE(game::BoolService::CheckBool("b_tutorial_move_seen"));
    Open("tutorial_move");
    EXPECT_TRUE(game::BoolService::CheckBool("b_tutorial_move_seen")) << "marked seen as it opens";
    Box().CloseMenu();
    Box().CloseMenu();  // a second close while fading out does nothing more
    StepSeconds(0.3);
    EXPECT_EQ(closes, 1);
    // This tutorial may have opened the journal on closing. CheckToPlayerMenu works as a toggle,
    // so it is called only if the journal shows, and the refusal below then comes from the flag
    // and not from another open menu.
    if (JournalShows()) MenuService::CheckToPlayerMenu();
    StepSeconds(0.5);
    EXPECT_FALSE(MenuService::OpenTutorialOverlayMenu(move));
    EXPECT_FALSE(Shows());
    // Records made by Record carry no flag unless the extra text adds one, so nothing marks this
    // tutorial as seen and the second round opens like the first.
    for (int time = 0; time < 2; ++time) {
        Open("tut_one");
        EXPECT_TRUE(Shows());
        TapCloseButton();
    }
    EXPECT_FALSE(MenuService::OpenTutorialOverlayMenu(nullptr));
}

TEST_F(TutorialOverlay, ClosingOpensItsJournalPageAndItsConversationWaitsForTheJournalToClose) {
    Open("tutorial_move");
    TapMiddle();
    TapCloseButton();
    EXPECT_TRUE(JournalShows()) << "the tutorial's journal page opens after the fade";
    EXPECT_EQ(Service().playerMenu->GetCurrentPage(), game::JournalMenu::kMapPage);
    // The conversation is still held back here: it starts only when the HUD returns, which the
    // next call brings about by closing the journal.
    EXPECT_EQ(conversations, 0);
    ASSERT_TRUE(MenuService::CheckToPlayerMenu());  // the journal closes and the HUD comes back
    Step(2);
    EXPECT_EQ(conversations, 1);
    EXPECT_EQ(game::DialogueService::GetConversationPlays("ACT1_tutorial_map_monologue"), 1);
}

TEST_F(TutorialOverlay, TheDeducingTutorialAndAFalseConditionLeaveTheJournalOrTheConversationOut) {
    // Its record does ask for a page through openSubMenu, so the journal staying shut comes from
    // the tutorial's name and not from missing data.
    Open("tutorial_deduction");
    TapCloseButton();
    EXPECT_FALSE(JournalShows()) << "the deducing tutorial never opens its page";
    EXPECT_FALSE(MenuService::IsInMenu());

    Open("tut_convo_never");
    TapCloseButton();
    // Has to be fatal: the next call toggles the journal, so with it shut the call would open it,
    // and the zero conversations would mean nothing.
    ASSERT_TRUE(JournalShows());
    ASSERT_TRUE(MenuService::CheckToPlayerMenu());
    Step(2);
    EXPECT_EQ(conversations, 0) << "its condition is false";
}

TEST_F(TutorialOverlay, TheTapHintAndTheArrowWaitForTheFirstCloseAndEndWhenTappedOrUsed) {
    auto* hint = engine::GameObject::Find("TapToMoveHint")->GetComponent<game::TapToMoveTutorial>();
    // Loaded additively so that the area and its hint stay. The arrow starts invisible at height
    // 2, the value the bobbing check compares with.
    LoadScene("Arrow", R"({"objects": [
        {"name": "Thing", "components": [{"type": "InteractObject"}]},
        {"name": "Arrow", "position": [0, 2, 0], "components": [{"type": "CanvasGroup", "fields": {"alpha": 0}},
            {"type": "PointAtObjectArrow", "fields": {"canvasGroup": "Arrow", "interactObject": "Thing"}}]}]})",
              engine::LoadSceneMode::Additive);
    Step(2);
    auto* arrow = engine::GameObject::Find("Arrow")->GetComponent<game::PointAtObjectArrow>();
    // Three seconds is well over the 1.6 that suffice after a close further down, so staying
    // hidden means waiting for that close and not a delay still running.
    StepSeconds(3.0);
    EXPECT_FALSE(hint->IsShowing());
    EXPECT_FALSE(arrow->IsPointing());

    Open("tut_one");
    TapCloseButton();
    StepSeconds(1.6);
    EXPECT_TRUE(hint->IsShowing());
    EXPECT_FLOAT_EQ(hint->canvasGroup->alpha(), 1.0f) << "faded in 1.25 s after the close";
    ASSERT_TRUE(arrow->IsPointing());
    EXPECT_FLOAT_EQ(arrow->canvasGroup->alpha(), 1.0f);
    EXPECT_NE(arrow->transform()->position().y, 2.0f) << "it bobs";

    // A tap ends only the hint. The arrow ends when its own object is used, which is why the
    // action is invoked separately below.
    Tap(300, 300);  // the first tap in the world
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    engine::GameObject::Find("Thing")->GetComponent<game::InteractObject>()->OnDoAction.Invoke();
    Step();
    EXPECT_FALSE(arrow->gameObject()->activeSelf());

    // A second close sends the same signal that first brought the hint up, and the switched-off
    // hint must not answer it.
    Open("tut_one");
    TapCloseButton();
    StepSeconds(1.6);
    EXPECT_FALSE(hint->gameObject()->activeSelf()) << "gone for good";
}

}  // namespace

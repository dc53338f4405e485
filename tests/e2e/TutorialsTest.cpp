// The demo's tutorials on the real services and Reception scenes: the glass tutorial that comes
// before the first inspection, its clip playing, paged and closed by taps into the inspection it
// held back; the tap-to-move hint that follows it and goes at the first tap; which tutorials were
// seen, through a save and a load; and the deducing tutorial's trigger, closing to the journal.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "engine/video/VideoPlayer.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/InteractObject.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Saving/GameSave.h"
#include "game/Saving/SaveService.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/Hud/Tutorial/OverlayTutorialBox.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalMenu.h"
#include "game/UI/Scripts/Hud/Tutorial/TapToMoveTutorial.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/UI/Scripts/MenuService.h"
#include "tests/support/ReceptionFixture.h"

namespace {

using game::MenuService;

// Plays the tutorials as a player meets them: a game action raises the overlay, screen taps page
// and close it, and whatever it held back then opens. The fixture reads the overlay, inspection
// panel and hint from the live scene on each call, so its helpers still work after a load. The
// seen flag named here ties the tests together: closing the glass tutorial sets it, a save stores
// it, and a later inspection consults it to skip the overlay.
constexpr const char* kGlassSeen = "b_tutorial_inspect_seen";

class Tutorials : public testsupport::ReceptionFixture {
protected:
    static game::OverlayTutorialBox& Box() { return *MenuService::Instance->tutorialOverlayMenu; }
    static bool OverlayShows() { return Box().baseObject->activeSelf(); }
    static bool PanelShows() { return MenuService::Instance->investigateMenu->gameObject()->activeSelf(); }
    // Finds the hint even while it is inactive, which the check after the first tap needs, as the
    // hint has switched itself off by then.
    static game::TapToMoveTutorial* Hint() {
        engine::GameObject* hint = engine::GameObject::FindIncludingInactive("TapToMoveHint");
        return hint->GetComponent<game::TapToMoveTutorial>();
    }

    void InspectGuestBook() {
        auto* book = engine::GameObject::Find("velt2_InspectionObject_GuestBook")->GetComponent<game::InteractObject>();
        ASSERT_TRUE(book->DoAction(game::InteractObject::InteractType::Inspect));
        // Time for whichever comes up, the tutorial or the inspection panel; the tests check both
        // afterwards.
        engine().StepSeconds(1.2);
    }
    /// A tap on the screen (pixels from the bottom left of the 1920 x 1080 screen).
    void TapScreen(float x, float y) {
        engine().devices().Push({engine::DeviceEventKind::PointerDown, x, y, {}, 0});
        Step();
        engine().devices().Push({engine::DeviceEventKind::PointerUp, x, y, {}, 0});
        Step();
        // Half a second more lets a page turn or a closing finish before the caller looks.
        engine().StepSeconds(0.5);
    }
    // A fixed point on the 1920 x 1080 screen. The tests tap the middle first to reach the last
    // page, and only then close.
    void TapCloseButton() { TapScreen(1350, 150); }
};

TEST_F(Tutorials, TheGlassTutorialPlaysItsClipBeforeTheFirstInspectionAndClosesIntoIt) {
    InspectGuestBook();
    ASSERT_TRUE(OverlayShows());
    EXPECT_FALSE(PanelShows()) << "the inspection waits behind its tutorial";
    EXPECT_EQ(Box().title->Key(), "Tutorial.Inspect.Title");
    EXPECT_EQ(Box().message->Key(), "Tutorial.Inspect.1.Mobile") << "the phone text stands in for the general one";
    const engine::VideoPlayer& clip = *Box().videoPlayer;
    ASSERT_TRUE(clip.clip);
    EXPECT_EQ(clip.clip->assetName(), "TutorialInspectVideo");
    EXPECT_TRUE(clip.IsPlaying());
    // The frame number is compared with itself half a second later, because IsPlaying alone would
    // not show that the picture advances.
    const long frame = clip.frame();
    engine().StepSeconds(0.5);
    EXPECT_GT(clip.frame(), frame) << "the clip runs while the game is paused";
    Screenshot("tutorial_glass");

    TapScreen(960, 540);
    // One tap in the middle turned the page: the counter stands at the last of two and the second
    // text is shown.
    EXPECT_EQ(Box().valueText->text(), "2/2");
    EXPECT_EQ(Box().message->Key(), "Tutorial.Inspect.2");
    TapCloseButton();
    EXPECT_FALSE(OverlayShows());
    EXPECT_TRUE(PanelShows()) << "the held-back inspection opens";
    EXPECT_TRUE(MenuService::IsInMenu());
    EXPECT_TRUE(game::BoolService::CheckBool(kGlassSeen));

    // Behind the inspection the hint waits on game time; it fades in once the game runs.
    EXPECT_TRUE(Hint()->IsShowing());
    // The hint already counts as showing but needs running game time to fade in, so the inspection
    // has to close before its alpha can reach 1.
    MenuService::Instance->investigateMenu->CloseMenu("", false);
    EXPECT_TRUE(StepUntil([] { return Hint()->canvasGroup->alpha() == 1.0f; }, 4.0));
    Screenshot("tutorial_tap_to_move_hint");
    // A tap on the ground one unit beside the detective, so it is a real move order and not a tap
    // on the interface.
    TapAt(At() + glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(Hint()->gameObject()->activeSelf()) << "the first tap ends it";
}

TEST_F(Tutorials, WhichTutorialsWereSeenSurvivesASaveAndALoad) {
    InspectGuestBook();
    TapScreen(960, 540);
    TapCloseButton();
    MenuService::Instance->investigateMenu->CloseMenu("", false);
    engine().StepSeconds(1.0);

    game::SaveService::CreateSave(0);
    std::optional<game::GameSave> slot;
    // The callback fills `slot`, and the assertion follows without a step between, so the test
    // relies on the callback running within the call.
    game::SaveService::TryLoad(0, "", [&](bool, std::optional<game::GameSave> save) { slot = std::move(save); });
    ASSERT_TRUE(slot);
    const auto seen = [&](const char* flag) {
        // Needs both the name and a true value: a flag saved as false counts as not seen.
        return std::ranges::any_of(slot->bools, [&](const auto& data) { return data.Name == flag && data.Value; });
    };
    EXPECT_TRUE(seen(kGlassSeen));
    // The control: a tutorial that was never shown must not be marked as seen in the same save.
    EXPECT_FALSE(seen("b_tutorial_deduce_seen"));

    game::BoolService::SetBool(kGlassSeen, false);  // what the load must bring back
    game::SaveService::LoadingUpSaveFile(*slot);
    // Waits for the load to begin before waiting for its end. Without this, the second wait could
    // succeed at once, before loading had started.
    ASSERT_TRUE(StepUntil([] { return game::InstanceService::LoadingScene; }, 2));
    ASSERT_TRUE(StepUntil([] { return !game::InstanceService::LoadingScene; }, 15));
    EXPECT_TRUE(game::BoolService::CheckBool(kGlassSeen));
    // The same action that raised the overlay at the top of the test now goes straight to the
    // panel.
    InspectGuestBook();
    EXPECT_FALSE(OverlayShows()) << "seen before the save: not shown again";
    EXPECT_TRUE(PanelShows());
}

TEST_F(Tutorials, TheDeducingTutorialAfterTheGuestBookClosesToTheJournal) {
    // Starts the trigger by name, so no guest book has to be worked through first.
    game::TriggerService::PlayTrigger("show_deducing_tutorial");
    engine().StepSeconds(1.0);
    ASSERT_TRUE(OverlayShows());
    EXPECT_EQ(Box().title->Key(), "Tutorial.Deducing.Title");
    EXPECT_EQ(Box().videoPlayer->clip->assetName(), "TutorialDeductionVideo");
    TapScreen(960, 540);
    TapCloseButton();
    EXPECT_FALSE(OverlayShows());
    EXPECT_TRUE(MenuService::Instance->playerMenu->baseObject->activeSelf()) << "the journal opens";
    // Checks the page as well as the journal, since it could also open on another one.
    EXPECT_EQ(MenuService::Instance->playerMenu->GetCurrentPage(), game::JournalMenu::kDeductionPage);
    Screenshot("tutorial_deducing_closed_to_the_journal");
}

}  // namespace

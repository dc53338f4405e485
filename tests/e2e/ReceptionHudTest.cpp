// The HUD and the toasts in the demo's Reception, booted as a player boots it and drawn by the
// software renderer: the HUD leaves for a conversation and comes back after it, and words given
// in quick succession toast in the top-left corner (screenshots in build/test-screenshots).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/Hud/HudElement.h"
#include "game/UI/Scripts/Notifications/NotificationBox.h"
#include "game/UI/Scripts/Notifications/NotificationService.h"
#include "tests/support/ReceptionFixture.h"

namespace {

using game::HudElement;
using game::NotificationService;

// The helpers are static and capture nothing, so HudShows and HudHidden can be handed to StepUntil
// directly as its condition.
class ReceptionHud : public testsupport::ReceptionFixture {
protected:
    // Inactive objects are searched too, because a piece may be switched off when asked for. The
    // name must belong to an object with a HudElement, since both lookups are dereferenced at
    // once.
    static HudElement& Piece(const std::string& name) {
        return *engine::GameObject::FindIncludingInactive(name)->GetComponent<HudElement>();
    }
    // Measures against the piece's own showPosition with a tolerance of 0.01, so a slide that has
    // all but settled counts as arrived.
    static bool Shows(const std::string& name) {
        const HudElement& piece = Piece(name);
        return glm::distance(piece.rectTransform->anchoredPosition(), piece.showPosition) < 0.01f;
    }
    static bool Hidden(const std::string& name) {
        const HudElement& piece = Piece(name);
        return glm::distance(piece.rectTransform->anchoredPosition(), piece.hidePosition) < 0.01f;
    }
    // Not the opposite of HudHidden: while a piece is on its way both are false, so a test has to
    // wait for the one it means.
    static bool HudShows() { return Shows("PauseButton") && Shows("QuackButton"); }
    static bool HudHidden() { return Hidden("PauseButton") && Hidden("QuackButton"); }
    static std::string ToastText(int index) {
        return NotificationService::Instance->ActiveNotifications().at(index)->infoText->GetText()->text();
    }
};

TEST_F(ReceptionHud, TheHudSlidesOutForAConversationAndBackWhenItEnds) {
    ASSERT_TRUE(StepUntil(HudShows, 1.0));
    Screenshot("hud_in_play");

    game::DialogueService::Instance->PlayConversation("ACT1_reception_beavers");
    ASSERT_TRUE(game::DialogueService::InDialogue);
    // Catches a moment when the button is at neither end, for the picture. The result is not
    // asserted, so missing that moment does not fail the test.
    StepUntil([] { return !Shows("PauseButton") && !Hidden("PauseButton"); }, 0.2);
    Screenshot("hud_sliding_out_for_a_talk");
    EXPECT_TRUE(StepUntil(HudHidden, 0.35));
    // A condition that is never true turns StepUntil into a plain wait of the given length.
    StepUntil([] { return false; }, 1.0);
    Screenshot("hud_out_during_a_talk");

    game::DialogueService::EndConversationEarly();
    EXPECT_TRUE(StepUntil(HudShows, 2.0));
    EXPECT_FALSE(game::DialogueService::InDialogue);
}

TEST_F(ReceptionHud, AWordGivenTwiceWithinTheWaitToastsOnceAndANewWordStacksBelowIt) {
    ASSERT_TRUE(StepUntil(HudShows, 1.0));
    // Raises the event itself instead of calling AddItem. The second call comes 0.2 seconds later,
    // and the two amounts of 1 are added up into the "2x" of a single toast.
    game::PlayerInventory::OnItemAdded.Invoke("Word_Lantern", 1);
    StepUntil([] { return false; }, 0.2);
    game::PlayerInventory::OnItemAdded.Invoke("Word_Lantern", 1);
    ASSERT_TRUE(StepUntil([] { return !NotificationService::Instance->ActiveNotifications().empty(); }, 2.0));
    EXPECT_EQ(NotificationService::Instance->ActiveNotifications().size(), 1u);
    EXPECT_EQ(ToastText(0), "<font=\"MochiyPopOne-Regular SDF\" > 2x lantern</font> added to your casebook");
    StepUntil([] { return false; }, 0.5);
    Screenshot("toast_of_a_word_given_twice");

    // Without the item popup, which would cover the toasts.
    game::PlayerInventory::AddItem(game::PlayerInventory::GetItem("Word_Guestbook"), 1, true);
    // Long enough for the second toast to appear, yet short enough for the first to be still up.
    // The count is an ASSERT because ToastText(1) needs a second entry.
    StepUntil([] { return false; }, 0.9);
    ASSERT_EQ(NotificationService::Instance->ActiveNotifications().size(), 2u);
    EXPECT_EQ(ToastText(1), "<font=\"MochiyPopOne-Regular SDF\" > guest book</font> added to your casebook");
    Screenshot("two_toasts_stacked");
}

}  // namespace

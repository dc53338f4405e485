// The item-received popup on the real services scene: shown at once or held back while a scripted
// sequence runs, the queue shown one popup after another in one in-menu state, and the item
// command that gives an item once however its sequence ends.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/Triggers/Sequences/Commands/AddRemoveItemCommand.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/PlayerMenu/GetItem/GetItemMenu.h"
#include "game/Utility/TimeService.h"
#include "tests/support/ServicesFixture.h"

namespace {

using game::GetItemMenu;
using game::PlayerInventory;

// The fixture enters a real area first, then keeps the name from each OnItemAdded event. That lets
// a test tell an item that was announced from one that was only counted in the inventory.
class ItemPopup : public menusvc::ServicesFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnterArea("Reception"));
        // The handler is added after the area has been entered, so nothing raised during the entry
        // gets into `added`. The amount is ignored.
        PlayerInventory::OnItemAdded.Add([this](const std::string& name, int) { added.push_back(name); });
    }
    static GetItemMenu& Popup() { return *Service().getItemMenu; }
    static bool Shows() { return Popup().baseObject->activeSelf(); }
    static std::string ShownName() { return Popup().textItemName->text(); }
    static game::InventoryItem* Item(const std::string& name) { return PlayerInventory::GetItem(name); }

    std::vector<std::string> added;
};

TEST_F(ItemPopup, ShowsTheItemRisesAndClosesOnATapOnlyOnceItHasSettled) {
    PlayerInventory::AddItem(Item("Word_Guestbook"), 1);
    EXPECT_TRUE(Shows());
    EXPECT_TRUE(game::MenuService::IsInMenu());
    EXPECT_EQ(ShownName(), "guest book");
    // This tap comes before any frame has run. A close takes at most 0.6 s, as the end of this
    // test shows, so a tap wrongly accepted here would have hidden the popup by the check after
    // 1.0 s.
    Popup().AcceptDown();
    StepSeconds(1.0);
    EXPECT_TRUE(Shows()) << "a tap during the show sequence is ignored";
    // Together with the second above this makes 3.1 s, by which time the popup has risen to its
    // resting height of 45 and takes a tap.
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(Popup().rectTransform->anchoredPosition().y, 45.0f);
    Popup().AcceptDown();
    StepSeconds(0.6);
    EXPECT_FALSE(Shows());
    EXPECT_FALSE(game::MenuService::IsInMenu());
    EXPECT_FALSE(game::TimeService::_paused);
}

TEST_F(ItemPopup, ANewItemGainedDuringASequenceWaitsForTheConversationsEnd) {
    game::TriggerService::InCutscene = true;
    PlayerInventory::AddItem(Item("Item_RoomKey"), 1, true);
    // The second key still raises the owned count to 2, but the queue stays at one entry.
    PlayerInventory::AddItem(Item("Item_RoomKey"), 1, true);  // already owned: no second popup
    PlayerInventory::AddItem(Item("Word_Lantern"), 1, true);  // a word never waits
    EXPECT_EQ(Popup().PendingNotificationCount(), 1u);
    EXPECT_FALSE(Shows());
    EXPECT_EQ(PlayerInventory::GetItemCount("Item_RoomKey"), 2);
    // The flag is cleared before the event is raised, so the event arrives with no sequence
    // running. It then opens the popup and takes the queue from 1 to 0.
    game::TriggerService::InCutscene = false;
    game::DialogueService::OnEndedConversation.Invoke();
    EXPECT_TRUE(Shows());
    EXPECT_EQ(ShownName(), "Room key");
    EXPECT_EQ(Popup().PendingNotificationCount(), 0u);
    // Three adds raise three events in call order, although only one of them led to a popup.
    EXPECT_EQ(added, (std::vector<std::string>{"Item_RoomKey", "Item_RoomKey", "Word_Lantern"}));
}

TEST_F(ItemPopup, QueuedPopupsFollowOneAnotherInOneMenuState) {
    game::TriggerService::InCutscene = true;
    PlayerInventory::AddItem(Item("Word_Guestbook"), 1);  // opens at once
    PlayerInventory::AddItem(Item("Item_RoomKey"), 1, true);
    PlayerInventory::AddItem(Item("Item_BirthdayLetter"), 1, true, true);  // silent: no queue entry
    game::TriggerService::InCutscene = false;
    // The popup already open is not counted as pending. Of the three adds, the guest book is
    // showing, the letter is silent, and only the room key waits.
    EXPECT_EQ(Popup().PendingNotificationCount(), 1u);
    StepSeconds(3.1);
    Popup().AcceptDown();
    StepSeconds(0.3);
    // This falls between the two popups: the first has been tapped away, and only after another
    // 0.3 s is the second checked. Leaving the menu state in the gap would let play resume for a
    // moment.
    EXPECT_TRUE(game::MenuService::IsInMenu()) << "the game stays in the menu for the next popup";
    StepSeconds(0.3);
    EXPECT_TRUE(Shows());
    EXPECT_EQ(ShownName(), "Room key");
    StepSeconds(3.1);
    Popup().AcceptDown();
    StepSeconds(0.6);
    EXPECT_FALSE(Shows());
    EXPECT_FALSE(game::MenuService::IsInMenu());
}

TEST_F(ItemPopup, TheItemCommandGivesOnceWhetherItsStepIsReachedOrSkipped) {
    engine::GameObject* object = engine::GameObject::Create("Give");
    auto* command = object->AddComponent<game::AddRemoveItemCommand>();
    command->item = Item("Item_RoomKey");
    command->amount = 2;
    command->dontShow = true;
    engine::Sequence step = command->Execute();
    // No frame has run since Execute, so the command is finished before its own step. If the later
    // step gave the item too, the count would be 4 instead of 2.
    command->FinishEarly();  // skipped first
    Step(3);                 // then its step is reached
    EXPECT_EQ(PlayerInventory::GetItemCount("Item_RoomKey"), 2);
    EXPECT_TRUE(added.empty()) << "dontShow raises nothing";
    command->remove = true;
    // Only 2 are owned, so removing 5 is refused as a whole: the count stays 2 and is not cut down
    // to 0.
    command->amount = 5;
    step = command->Execute();
    Step(3);
    EXPECT_EQ(PlayerInventory::GetItemCount("Item_RoomKey"), 2) << "taking more than is owned takes nothing";
    EXPECT_FALSE(Shows());
}

}  // namespace

// The toasts on the real services scene in a demo area: words given through the inventory wait
// 0.3 s and coalesce, only clue words toast, achievements wait for an open menu to close, new
// toasts push older ones up, and every box leaves 5.3 s after it came.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/Notifications/NotificationBox.h"
#include "game/UI/Scripts/Notifications/NotificationService.h"
#include "game/Utility/TimeService.h"
#include "tests/support/ServicesFixture.h"

namespace {

using game::NotificationBox;
using game::NotificationService;
using game::PlayerInventory;

constexpr const char* kLanternToast = "<font=\"MochiyPopOne-Regular SDF\" > lantern</font> added to your casebook";
constexpr const char* kGuestbookToast =
    "<font=\"MochiyPopOne-Regular SDF\" > guest book</font> added to your casebook";
constexpr const char* kTickerSound = "event:/UI/ui_ticker_getClue";
constexpr float kStartY = -150.0f;

class Toasts : public menusvc::ServicesFixture {
protected:
    void SetUp() override { ASSERT_TRUE(EnterArea("TestMovementArea")); }

    static NotificationService& Service() { return *NotificationService::Instance; }
    static std::vector<NotificationBox*> Boxes() { return Service().ActiveNotifications(); }
    static std::string TextOf(const NotificationBox* box) { return box->infoText->GetText()->text(); }
    static glm::vec2 At(const NotificationBox* box) { return box->rectTransform->anchoredPosition(); }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const NotificationBox* box : Boxes()) texts.push_back(TextOf(box));
        return texts;
    }
    // Given without the item popup (as a scripted sequence gives them), which would pause the game.
    static void Give(const std::string& item) { PlayerInventory::AddItem(PlayerInventory::GetItem(item), 1, true); }
    void OpenPauseMenu() {
        PressKey("escape");
        StepSeconds(0.6);
        ASSERT_TRUE(PauseMenuShows());
    }
    long TickersHeard() {
        const std::vector<std::string> heard = HeardEvents();
        return std::count(heard.begin(), heard.end(), kTickerSound);
    }
};

TEST_F(Toasts, AWordToastsThreeTenthsOfASecondAfterItIsGiven) {
    Give("Word_Lantern");
    StepSeconds(0.25);
    EXPECT_TRUE(Boxes().empty());
    for (int frame = 0; frame < 6 && Boxes().empty(); ++frame) Step();
    ASSERT_EQ(Texts(), std::vector<std::string>{kLanternToast});
    EXPECT_EQ(TickersHeard(), 1);
    NotificationBox* box = Boxes().front();
    EXPECT_EQ(box->transform()->parent(), Service().transform());
    EXPECT_EQ(At(box), glm::vec2(NotificationBox::kHiddenX, kStartY));
    EXPECT_LE(box->rectTransform->worldCorners()[2].x, 0.0f);  // wholly off screen there
    StepSeconds(0.45);
    EXPECT_EQ(At(box), glm::vec2(NotificationBox::kShownX, kStartY));
}

// The word's name in a toast is drawn in the toast font the content names, a face of its own.
TEST_F(Toasts, TheWordsNameIsDrawnInTheToastFont) {
    engine::LogCapture log;
    Give("Word_Lantern");
    StepSeconds(0.5);
    ASSERT_FALSE(Boxes().empty());
    const engine::RichText& label = *Boxes().front()->infoText->GetText();
    std::set<std::string> fonts;
    for (const engine::CharacterInfo& c : label.textInfo().characters)
        if (c.isVisible) fonts.insert(c.font ? c.font->name() : "");
    EXPECT_EQ(fonts, (std::set<std::string>{"", NotificationBox::kToastFont})) << "the name in the toast font, the rest in the label's";
    const engine::Font& toast = engine().Get<engine::FontLibrary>().Get(NotificationBox::kToastFont);
    EXPECT_TRUE(toast.IsLoaded());
    EXPECT_FALSE(toast.RenderGlyph(U'L', 36, false, false).pixels.IsEmpty()) << "the toast font draws";
    EXPECT_FALSE(log.Contains("is not known"));
}

TEST_F(Toasts, TheSameWordArrivingThreeTimesWithinTheWaitGivesOneToastWithItsCount) {
    for (int i = 0; i < 3; ++i) {
        PlayerInventory::OnItemAdded.Invoke("Word_Lantern", 1);
        StepSeconds(0.1);
    }
    // The repeats raised the wait to 1.5 s from the last of them.
    StepSeconds(1.3);
    EXPECT_TRUE(Boxes().empty());
    StepSeconds(0.2);
    EXPECT_EQ(Texts(), std::vector<std::string>{
                           "<font=\"MochiyPopOne-Regular SDF\" > 3x lantern</font> added to your casebook"});
    StepSeconds(2.0);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(Toasts, TwoWordsGivenTogetherGiveTwoToastsAndTheOlderMovesUpARow) {
    Give("Word_Lantern");
    Give("Word_Guestbook");
    StepSeconds(0.35);
    ASSERT_EQ(Texts(), (std::vector<std::string>{kLanternToast, kGuestbookToast}));
    StepSeconds(0.45);
    EXPECT_FLOAT_EQ(At(Boxes()[0]).y, kStartY + NotificationBox::kRowHeight);
    EXPECT_FLOAT_EQ(At(Boxes()[1]).y, kStartY);
}

TEST_F(Toasts, OnlyCatalogueWordsToast) {
    Give("Item_BirthdayLetter");                            // a quest item has its popup instead
    PlayerInventory::OnItemAdded.Invoke("Word_Missing", 1);  // no such item
    Service().NotifyItemReceived(nullptr, 2);
    StepSeconds(2.0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(TickersHeard(), 0);
}

TEST_F(Toasts, WordsGivenWhilePausedStillToastButOlderBoxesRiseOnlyOnGameTime) {
    OpenPauseMenu();
    Give("Word_Lantern");
    StepSeconds(0.8);
    ASSERT_EQ(Texts(), std::vector<std::string>{kLanternToast});
    EXPECT_FLOAT_EQ(At(Boxes()[0]).x, NotificationBox::kShownX);  // the slide runs on real time
    Give("Word_Guestbook");
    StepSeconds(0.8);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_FLOAT_EQ(At(Boxes()[0]).y, kStartY);

    PressKey("escape");
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(At(Boxes()[0]).y, kStartY + NotificationBox::kRowHeight);
}

TEST_F(Toasts, AchievementsUnlockedInAMenuWaitForItToCloseAndComeTogether) {
    OpenPauseMenu();
    // Any key of the UI table stands for an achievement's name here.
    Service().NotifyAchievementUnlocked("Menu.Paused");
    Service().NotifyAchievementUnlocked("Menu.Resume");
    StepSeconds(1.0);
    EXPECT_TRUE(Boxes().empty());

    PressKey("escape");
    EXPECT_TRUE(Boxes().empty());  // the pause menu is still sliding away
    for (int frame = 0; frame < 60 && Boxes().empty(); ++frame) Step();
    ASSERT_EQ(Texts(), (std::vector<std::string>{"Paused unlocked!", "Resume unlocked!"}));
    // Each waiting toast pushed the earlier ones up at once.
    EXPECT_FLOAT_EQ(At(Boxes()[0]).y, kStartY + NotificationBox::kRowHeight);
    EXPECT_FLOAT_EQ(At(Boxes()[1]).y, kStartY);
    const engine::Color green{68.0f / 255.0f, 87.0f / 255.0f, 36.0f / 255.0f, 1.0f};
    EXPECT_EQ(Boxes()[0]->GetComponent<engine::Image>()->color(), green);
}

TEST_F(Toasts, AnAchievementOutsideAMenuToastsAtOnceAndAConversationEndFlushesWaitingOnes) {
    Service().NotifyAchievementUnlocked("Menu.Paused");
    EXPECT_EQ(Boxes().size(), 1u);

    OpenPauseMenu();
    Service().NotifyAchievementUnlocked("Menu.Resume");
    EXPECT_EQ(Boxes().size(), 1u);
    game::DialogueService::OnEndedConversation.Invoke();
    EXPECT_EQ(Texts().back(), "Resume unlocked!");
}

TEST_F(Toasts, ABoxLeavesFiveAndAThirdSecondsAfterItCame) {
    Service().NotifyAchievementUnlocked("Menu.Paused");
    StepSeconds(5.2);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_LT(At(Boxes()[0]).x, NotificationBox::kShownX);  // on its way out
    StepSeconds(0.2);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(engine::GameObject::FindIncludingInactive("NotificationBox"), nullptr);
}

}  // namespace

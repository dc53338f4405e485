// The achievements screen of the real services scene, opened in a demo area: each row shows
// whether its achievement is unlocked, the bar and its label show the share of counted rows
// unlocked, and the back button, the close button and Start each close it once, back to the
// pause menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementService.h"
#include "game/UI/Scripts/AchievementMenu/AchievementButton.h"
#include "game/UI/Scripts/AchievementMenu/AchievementMenu.h"
#include "tests/support/ScreenPoint.h"
#include "tests/support/ServicesFixture.h"

namespace {

using game::AchievementButton;
using game::AchievementMenu;
using game::AchievementService;

// Drives the achievements menu that the service holds through simulated time and reads back its
// rows, its bar and its label. A test first loads the unlocked keys, because rows and bar are read
// while the screen opens, and then calls Open, checks the widgets and closes again before it
// changes the keys for another round. Taps and key presses go through the scene's own widgets,
// while Open and Close call the code directly. The pause menu therefore need not have been showing
// when a test opens the screen.
constexpr const char* kScreen = "Services/AchievementCanvas/Achievements";
// Simulated seconds to step after a request before the result is checked. They have to outlast the
// screen's own animation: 0.25 seconds after TurnOn it is still busy and its label has not been
// read yet.
constexpr float kOpened = 0.6f;
constexpr float kClosed = 0.4f;

class AchievementScreen : public menusvc::ServicesFixture {
protected:
    void SetUp() override { ASSERT_TRUE(EnterArea("TestMovementArea")); }

    // The service's menu must really be an AchievementMenu: the cast gives null for another type,
    // and the result is dereferenced at once.
    static AchievementMenu& Screen() { return *dynamic_cast<AchievementMenu*>(Service().achievementMenu); }
    static bool ScreenShows() { return Screen().baseObject->activeSelf(); }
    // Takes the first item of the row and looks up the button on that item's object. The index
    // counts from zero and includes rows that are switched off; at() throws when it is past the
    // last row.
    static AchievementButton& Row(int index) {
        return *Screen().buttonRows.at(index).items.front()->gameObject()->GetComponent<AchievementButton>();
    }
    static engine::GameObject& RowObject(int index) { return *Row(index).gameObject(); }
    void Open() {
        Screen().TurnOn();
        StepSeconds(kOpened);
    }
    void Close() {
        game::MenuService::CloseAchievements();
        StepSeconds(kClosed);
    }
    static std::string Label() { return Screen().fillText->text(); }
    static float LabelX() {
        return Screen().fillText->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x;
    }
    // Counts exact matches in what has been heard so far, so a caller that wants the sounds of one
    // action takes the count before it and compares.
    int TimesHeard(const std::string& event) {
        const std::vector<std::string> heard = HeardEvents();
        return static_cast<int>(std::count(heard.begin(), heard.end(), event));
    }
};

TEST_F(AchievementScreen, EachRowShowsWhetherItsAchievementIsUnlocked) {
    AchievementService::Load({"Achievement.WarmingUp"});
    Open();
    ASSERT_TRUE(ScreenShows());
    EXPECT_EQ(Screen().TotalAchievementCount(), 12) << "the last four rows were switched on and count";

    const AchievementButton& unlocked = Row(0);
    ASSERT_EQ(unlocked.AchievementKey, "Achievement.WarmingUp");
    EXPECT_TRUE(unlocked.isUnlocked);
    EXPECT_TRUE(unlocked.tick->gameObject()->activeSelf());
    // Unlocked means a white icon at full opacity; the locked row below has a half-grey icon and
    // an alpha of 0.8.
    EXPECT_EQ(unlocked.icon->color(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(unlocked.canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(unlocked.normalColor, unlocked.normalColorUnlocked);
    EXPECT_EQ(unlocked.image->color(), unlocked.normalColorUnlocked);

    const AchievementButton& locked = Row(1);
    EXPECT_FALSE(locked.isUnlocked);
    EXPECT_FALSE(locked.tick->gameObject()->activeSelf());
    EXPECT_EQ(locked.icon->color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(locked.canvasGroup->alpha(), 0.8f);
    // The four state colours are all grey, so a locked row does not light up when it is entered or
    // clicked.
    for (const engine::Color& state : {locked.normalColor, locked.enteredColor, locked.clickedColor, locked.disabledColor})
        EXPECT_EQ(state, AchievementButton::_greyColor);
    EXPECT_EQ(locked.image->color(), AchievementButton::_greyColor);

    // Unlocked while the screen was closed: the next opening shows it.
    Close();
    AchievementService::UnlockAchievement("Achievement.Elementary");
    Open();
    EXPECT_TRUE(Row(1).tick->gameObject()->activeSelf());
    // Two of twelve rows are unlocked now: 2 / 12 is 16.67 percent, shown as 17.
    EXPECT_EQ(Label(), "17%");
}

// With the first four rows switched off before the screen first opens, eight rows count; the
// unlocked ones among them fill the bar, and halves round to the even percentage.
TEST_F(AchievementScreen, TheBarAndItsLabelShowTheShareOfCountedRowsUnlocked) {
    // This has to come before the first Open, where the rows are counted: 12 less 4 leaves 8.
    for (int row = 0; row < 4; ++row) RowObject(row).SetActive(false);
    struct Case {
        int unlocked;  // of the counted rows, from the fifth row on
        const char* label;
        float x;
    };
    // One of eight is 12.5 percent and gives 12, three of eight is 37.5 and gives 38. The label
    // moves with the bar from x 30 to x 900, so one of eight puts it at 30 + 870 / 8 = 138.75.
    const Case cases[] = {{0, "0%", 30.0f}, {1, "12%", 138.75f}, {3, "38%", 356.25f}, {8, "100%", 900.0f}};
    for (const Case& c : cases) {
        AchievementService::UnlockedSet keys;
        // Rows that are switched off keep their index, so the counted ones are 4 to 11 and the
        // case with eight unlocked reads up to Row(11).
        for (int row = 4; row < 4 + c.unlocked; ++row) keys.insert(Row(row).AchievementKey);
        AchievementService::Load(keys);
        Open();
        EXPECT_EQ(Screen().TotalAchievementCount(), 8);
        EXPECT_FLOAT_EQ(Screen().fillImage->fillAmount(), c.unlocked / 8.0f) << c.label;
        EXPECT_EQ(Label(), c.label);
        EXPECT_FLOAT_EQ(LabelX(), c.x) << c.label;
        // The bar is read again on an opening, so the screen has to close before the next case
        // loads its keys.
        Close();
    }
}

// A screen authored without rows has nothing to count: it reads as empty, not as a share of none.
TEST_F(AchievementScreen, AScreenWithoutRowsReadsEmpty) {
    engine::GameObject* bare = engine::GameObject::Create("BareScreen");
    engine::GameObject* label = engine::GameObject::Create("Percent");
    label->SetParent(bare);
    auto* menu = bare->AddComponent<AchievementMenu>();
    menu->fillText = label->AddComponent<engine::RichText>();
    // Called directly, without TurnOn, on a menu that has a label but no bar image and no rows.
    // The count of zero must not be used as a divisor.
    menu->SetFillAmount();
    EXPECT_EQ(menu->TotalAchievementCount(), 0);
    EXPECT_EQ(menu->fillText->text(), "0%");
}

TEST_F(AchievementScreen, TheBarIsReadAsTheScreenStartsToDropIn) {
    AchievementService::Load({"Achievement.Scream"});
    Screen().TurnOn();
    // The checks fall at 0.25, 0.35 and 0.65 seconds after TurnOn: before the bar is read, just
    // after it, and once the screen has arrived. One of twelve is 8.33 percent, hence the 8% at
    // the second check.
    StepSeconds(0.25);
    EXPECT_EQ(Label(), "0%") << "not yet read";
    EXPECT_EQ(Screen().canvasGroup->alpha(), 0.0f);
    EXPECT_TRUE(Screen().IsTurningOnOrOff());
    StepSeconds(0.1);
    EXPECT_EQ(Label(), "8%");
    StepSeconds(0.3);
    EXPECT_FALSE(Screen().IsTurningOnOrOff());
    EXPECT_EQ(Screen().canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(Screen().rectTransform->anchoredPosition(), glm::vec2(0.0f, 0.0f));
}

TEST_F(AchievementScreen, AnEntryUnderTheFingerGrowsAndStepsLeftAndIsPutBackWhenTheScreenCloses) {
    Open();
    engine::RectTransform& row = *Row(0).GetRectTransform();
    // Measured after Open, when the screen has finished dropping in; a point taken earlier could
    // miss the row.
    const glm::vec2 middle = testsupport::CentreOnScreen(row);
    // No release follows until the end of the test, so the finger still rests on the row while the
    // screen closes.
    engine().devices().Push({engine::DeviceEventKind::PointerDown, middle.x, middle.y, {}, 0});
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(row.localScale().x, AchievementButton::kHoveredScale);
    EXPECT_FLOAT_EQ(row.anchoredPosition().x, AchievementButton::kHoveredX);
    const float y = row.anchoredPosition().y;

    Close();
    EXPECT_FLOAT_EQ(row.localScale().x, 1.0f);
    // Hovering moves the row sideways, so its x returns to the resting value while y must be what
    // it was under the finger.
    EXPECT_EQ(row.anchoredPosition(), glm::vec2(AchievementButton::kRestingX, y));
    // Lifts the finger again so that the press does not stay open, and steps once to have the
    // event handled.
    engine().devices().Push({engine::DeviceEventKind::PointerUp, middle.x, middle.y, {}, 0});
    Step();
}

TEST_F(AchievementScreen, ThePauseMenusCupOpensTheScreenAndItsBackButtonReturnsThere) {
    ASSERT_TRUE(game::MenuService::CheckToPause());
    StepSeconds(kOpened);
    ASSERT_TRUE(PauseMenuShows());
    Tap("Services/MenuCanvas/PauseMenu/Achievements");
    StepSeconds(kOpened);
    EXPECT_TRUE(ScreenShows());
    EXPECT_FALSE(PauseMenuShows()) << "the pause menu steps aside for the screen";
    Tap(std::string(kScreen) + "/Back");
    StepSeconds(kClosed);
    EXPECT_FALSE(ScreenShows());
    EXPECT_TRUE(PauseMenuShows());
}

TEST_F(AchievementScreen, BackCloseAndStartEachCloseItOnceBackToThePauseMenu) {
    const std::vector<std::string> ways = {"back", "close", "start"};
    for (const std::string& way : ways) {
        // The sounds add up over the three rounds, so each round compares with its own starting
        // count.
        const int backSounds = TimesHeard("event:/UI/ui_general_back");
        Open();
        ASSERT_TRUE(ScreenShows()) << way;
        if (way == "back") Tap(std::string(kScreen) + "/Back");
        if (way == "close") Tap(std::string(kScreen) + "/Close");
        if (way == "start") PressKey("escape");
        // Sent before any time is stepped for the closing. If it were taken as a new request, the
        // back sound would be heard twice and the count below would be off by one.
        Tap(std::string(kScreen) + "/Back");  // a second request while it closes
        StepSeconds(kClosed);
        EXPECT_FALSE(ScreenShows()) << way;
        EXPECT_TRUE(PauseMenuShows()) << way;
        EXPECT_EQ(TimesHeard("event:/UI/ui_general_back"), backSounds + 1) << way;
        // Closing the screen brought up the pause menu, so it is put away to let the next way
        // start from the same state.
        PauseMenu().TurnOff();
        StepSeconds(kClosed);
    }
}

}  // namespace

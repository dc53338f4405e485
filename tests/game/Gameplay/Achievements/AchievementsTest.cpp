// Achievements on the real services scene: an unlock toasts once and reaches the phone's store
// once, the counters unlock at their thresholds from wherever a save left them, and the unlocked
// keys and the counters come back from the save slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/store/StoreServices.h"
#include "engine/ui/RichText.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementService.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementWorldService.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Saving/SaveService.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/UI/Scripts/Notifications/NotificationBox.h"
#include "game/UI/Scripts/Notifications/NotificationService.h"
#include "game/UI/Scripts/SuspectMenu/SuspectNameVerticalList.h"
#include "tests/support/ServicesFixture.h"

namespace {

using game::AchievementService;
using game::AchievementWorldService;

// Drives two static services the way the game does, by tapping the HUD button or raising the
// menus' completion events, and reads the outcome from the shown notifications, the store's
// progress reports and the saved state. AchievementService holds the unlocked keys and
// AchievementWorldService the counters. The counters turn events into unlocks, so a test that
// loads one service has to set the other as well. The helpers return plain string vectors, which
// makes the order and the number of entries part of each comparison.
constexpr const char* kScreamToast = "Scream unlocked!";

class Achievements : public menusvc::ServicesFixture {
protected:
    void SetUp() override { ASSERT_TRUE(EnterArea("TestMovementArea")); }

    // Reads only the notifications still active, so the waits before each call must be shorter
    // than a toast's stay on screen.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const game::NotificationBox* box : game::NotificationService::Instance->ActiveNotifications())
            texts.push_back(box->infoText->GetText()->text());
        return texts;
    }
    // Keeps duplicates, so a second report of the same achievement would lengthen the vector and
    // fail the comparison.
    std::vector<std::string> StoreReports() {
        std::vector<std::string> ids;
        for (const auto& report : engine().Get<engine::StoreServices>().progressReports()) ids.push_back(report.storeId);
        return ids;
    }
    // Copies the set in its own iteration order. The case of eleven deductions expects WarmingUp,
    // Elementary, BirdBrain, which is the order of unlocking and not the alphabet.
    static std::vector<std::string> Unlocked() {
        const AchievementService::UnlockedSet set = AchievementService::Save();
        return {set.begin(), set.end()};
    }
};

TEST_F(Achievements, TheQuackUnlocksScreamOnceWithItsToastAndOneStoreReport) {
    StepSeconds(0.4);  // the HUD has slid in
    Tap("QuackButton");
    StepSeconds(1.2);  // the quack and its rest are over
    EXPECT_TRUE(AchievementService::IsUnlocked("Achievement.Scream"));
    EXPECT_EQ(Toasts(), std::vector<std::string>{kScreamToast});
    EXPECT_EQ(StoreReports(), std::vector<std::string>{"store.casebook.scream"});

    Tap("QuackButton");
    StepSeconds(1.2);
    // Calling the service directly passes by the button, so the silence must come from the service
    // and not from the button's rest.
    AchievementService::UnlockAchievement("Achievement.Scream");
    StepSeconds(0.5);
    EXPECT_EQ(Toasts(), std::vector<std::string>{kScreamToast}) << "a repeated unlock is silent";
    EXPECT_EQ(StoreReports(), std::vector<std::string>{"store.casebook.scream"});
}

// Each case loads the counters, raises one kind of event `times` times and reads what unlocked.
struct CounterCase {
    const char* what;
    // The slots are names, deductions, inspections and a fourth count that no case here raises;
    // {6, 4, 4, 0} means six names, four deductions and four inspections.
    std::vector<int> loaded;
    enum Event { Name, Deduction, Inspection } event;
    int times;
    std::vector<std::string> unlocked;
};

TEST_F(Achievements, CountersUnlockAtTheEventThatReachesTheirThreshold) {
    // A counter unlocks on the step that lands on its threshold, not on later ones. With 10
    // deductions loaded the next event makes 11 and unlocks nothing, even though the unlocked set
    // was emptied first.
    const CounterCase cases[] = {
        {"the first deduction", {}, CounterCase::Deduction, 1, {"Achievement.WarmingUp"}},
        {"ten deductions from none",
         {},
         CounterCase::Deduction,
         11,
         {"Achievement.WarmingUp", "Achievement.Elementary", "Achievement.BirdBrain"}},
        {"an eleventh deduction after a save at ten", {0, 10, 0, 0}, CounterCase::Deduction, 1, {}},
        {"the seventh name after six", {6, 4, 4, 0}, CounterCase::Name, 1, {"Achievement.Kicking"}},
        {"the fifth deduction after four", {6, 4, 4, 0}, CounterCase::Deduction, 1, {"Achievement.Elementary"}},
        {"the fifth inspection after four", {6, 4, 4, 0}, CounterCase::Inspection, 1, {"Achievement.Judgemental"}},
        {"four inspections", {}, CounterCase::Inspection, 4, {}},
        {"a short array keeps names and deductions only", {6, 4}, CounterCase::Name, 1, {"Achievement.Kicking"}},
    };
    for (const CounterCase& c : cases) {
        // Emptying the keys keeps the unlocks of the previous case out of this one's result.
        AchievementService::Load({});
        // Loading counters unlocks nothing by itself: the case that loads 10 deductions still
        // expects an empty list.
        AchievementWorldService::LoadProgressData(c.loaded);
        for (int i = 0; i < c.times; ++i) {
            if (c.event == CounterCase::Name) game::SuspectNameVerticalList::OnCompleteName.Invoke();
            if (c.event == CounterCase::Deduction) game::DeductionWordMenu::OnCompleteDeduction.Invoke();
            if (c.event == CounterCase::Inspection) game::InvestigateMenu::OnCompleteInspection.Invoke();
        }
        EXPECT_EQ(Unlocked(), c.unlocked) << c.what;
    }
    // Slots absent from a short array become zero, and saving writes four numbers again.
    AchievementWorldService::LoadProgressData({6, 4});
    EXPECT_EQ(AchievementWorldService::SaveProgressData(), (std::vector<int>{6, 4, 0, 0}));
}

TEST_F(Achievements, TheCountersStandStillWhileTheServiceIsDisabled) {
    // The event still fires, but a disabled service must neither count it nor unlock the
    // first-deduction achievement.
    AchievementWorldService::Instance->setEnabled(false);
    game::DeductionWordMenu::OnCompleteDeduction.Invoke();
    EXPECT_EQ(AchievementWorldService::SaveProgressData(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(AchievementService::IsUnlocked("Achievement.WarmingUp"));
}

TEST_F(Achievements, UnlocksAndCountersComeBackFromTheSaveSlot) {
    AchievementService::UnlockAchievement("Achievement.Water");
    AchievementWorldService::LoadProgressData({3, 4, 2, 1});
    game::SaveService::CreateSave(0);

    // A different key and empty counters stand in place of the saved state, so the checks also
    // show that loading replaces what is there: Ugly must be gone, not merged with Water.
    AchievementService::Load({"Achievement.Ugly"});
    AchievementWorldService::LoadProgressData({});
    game::SaveService::LoadSave(0);
    EXPECT_EQ(Unlocked(), std::vector<std::string>{"Achievement.Water"});
    EXPECT_EQ(AchievementWorldService::SaveProgressData(), (std::vector<int>{3, 4, 2, 1}));
    // The save held 4 deductions, so this one makes 5 and reaches Elementary's threshold.
    game::DeductionWordMenu::OnCompleteDeduction.Invoke();
    EXPECT_TRUE(AchievementService::IsUnlocked("Achievement.Elementary")) << "the fifth, counted on from the save";
}

}  // namespace

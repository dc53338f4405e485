/*
 * Turns three game events into saved counts and unlocks. OnEnable subscribes a handler to each
 * event; the handler raises its static counter and passes the new value to UnlockAt, which hands
 * the key to AchievementService on a match. Counters fixes one order for the four counts, and
 * saving, loading and the reset between runs go through it.
 */
#include "game/Gameplay/PlayerSystems/Achievements/AchievementWorldService.h"

#include <array>

#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementService.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/UI/Scripts/SuspectMenu/SuspectNameVerticalList.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {
namespace {

constexpr int kKickingNames = 7;
constexpr int kWarmingUpDeductions = 1;
constexpr int kElementaryDeductions = 5;
constexpr int kBirdBrainDeductions = 10;
constexpr int kJudgementalInspections = 5;

void UnlockAt(int count, int threshold, const char* key) {
    // Tests for equality: with threshold 5 the counts 4 and 6 do nothing and 5 unlocks. This
    // relies on each count moving by exactly one.
    if (count == threshold) AchievementService::UnlockAchievement(key);
}

// The counts in save order.
std::array<int*, 4> Counters() {
    // This order is the layout of the saved vector, so moving an entry would load existing saves
    // into the wrong counts.
    return {&AchievementWorldService::_completedSuspectNamesCount, &AchievementWorldService::_completedDeductionsCount,
            &AchievementWorldService::_completedInspectionsCount, &AchievementWorldService::_pushedOverBinsCount};
}

}  // namespace

CASEBOOK_REGISTER_COMPONENT(AchievementWorldService)

engine::Ref<AchievementWorldService> AchievementWorldService::Instance;
int AchievementWorldService::_completedSuspectNamesCount = 0;
int AchievementWorldService::_completedDeductionsCount = 0;
int AchievementWorldService::_completedInspectionsCount = 0;
int AchievementWorldService::_pushedOverBinsCount = 0;

CASEBOOK_RESET_EACH_RUN([] {
    AchievementWorldService::Instance = {};
    for (int* counter : Counters()) *counter = 0;
})

void AchievementWorldService::Awake() { ClaimInstance(Instance, this); }

void AchievementWorldService::OnEnable() {
    SuspectNameVerticalList::OnCompleteName.Add(this, &AchievementWorldService::SuspectNameCompleted);
    DeductionWordMenu::OnCompleteDeduction.Add(this, &AchievementWorldService::DeductionCompleted);
    InvestigateMenu::OnCompleteInspection.Add(this, &AchievementWorldService::InspectionCompleted);
}

void AchievementWorldService::OnDisable() {
    // Mirrors OnEnable entry by entry; a handler left subscribed would go on counting while the
    // service is disabled.
    SuspectNameVerticalList::OnCompleteName.Remove(this, &AchievementWorldService::SuspectNameCompleted);
    DeductionWordMenu::OnCompleteDeduction.Remove(this, &AchievementWorldService::DeductionCompleted);
    InvestigateMenu::OnCompleteInspection.Remove(this, &AchievementWorldService::InspectionCompleted);
}

std::vector<int> AchievementWorldService::SaveProgressData() {
    std::vector<int> data;
    for (const int* counter : Counters()) data.push_back(*counter);
    return data;
}

void AchievementWorldService::LoadProgressData(const std::vector<int>& data) {
    const std::array<int*, 4> counters = Counters();
    // A vector {3, 2} gives 3 names, 2 deductions and 0 for the rest; elements past the fourth are
    // ignored. No threshold is checked here.
    for (std::size_t i = 0; i < counters.size(); ++i)
        *counters[i] = i < data.size() ? data[i] : 0;
}

void AchievementWorldService::SuspectNameCompleted() {
    UnlockAt(++_completedSuspectNamesCount, kKickingNames, "Achievement.Kicking");
}

void AchievementWorldService::DeductionCompleted() {
    // The count moves once, then the same value is tested against 1, 5 and 10, so one event
    // unlocks at most one of them.
    const int count = ++_completedDeductionsCount;
    UnlockAt(count, kWarmingUpDeductions, "Achievement.WarmingUp");
    UnlockAt(count, kElementaryDeductions, "Achievement.Elementary");
    UnlockAt(count, kBirdBrainDeductions, "Achievement.BirdBrain");
}

void AchievementWorldService::InspectionCompleted() {
    UnlockAt(++_completedInspectionsCount, kJudgementalInspections, "Achievement.Judgemental");
}

}  // namespace game

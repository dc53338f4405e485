#pragma once
// AchievementWorldService: counts the casebook's milestones (characters named in full,
// deductions and inspections completed) and unlocks the counting achievements when a count
// reaches its threshold. Each count moves by one per event and is compared after the move, so a
// threshold unlocks once, at the event that reaches it, and a count loaded above it unlocks
// nothing more. The counts move only while the service is enabled (it lives in the services
// scene). The pushed-over-bins count is kept in the save but nothing in the game moves it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AchievementWorldService : public engine::Behaviour {
public:
    static engine::Ref<AchievementWorldService> Instance;

    static int _completedSuspectNamesCount;
    static int _completedDeductionsCount;
    static int _completedInspectionsCount;
    static int _pushedOverBinsCount;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The four counts in save order: names, deductions, inspections, bins.
    static std::vector<int> SaveProgressData();
    /// Every count takes its element of `data`; those past its end become 0.
    static void LoadProgressData(const std::vector<int>& data);

    void SuspectNameCompleted();
    void DeductionCompleted();
    void InspectionCompleted();
};

}  // namespace game

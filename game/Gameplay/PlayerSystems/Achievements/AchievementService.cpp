/*
 * One static set, shared by the unlock, query, save and load functions, decides which keys are
 * new.
 */
#include "game/Gameplay/PlayerSystems/Achievements/AchievementService.h"

#include "engine/core/RunStatics.h"
#include "game/Platforms/PlatformManager.h"
#include "game/UI/Scripts/Notifications/NotificationService.h"

namespace game {

AchievementService::UnlockedSet AchievementService::_unlockedAchievements;

CASEBOOK_RESET_EACH_RUN([] { AchievementService::_unlockedAchievements = {}; })

void AchievementService::UnlockAchievement(const std::string& key) {
    // For a key already held, insert gives false in second, which ends a repeated unlock here.
    if (!_unlockedAchievements.insert(key).second) return;
    // Either service may be absent; the key is recorded by then.
    if (NotificationService::Instance) NotificationService::Instance->NotifyAchievementUnlocked(key);
    if (PlatformManager::instance) PlatformManager::instance->UnlockAchievement(key);
}

bool AchievementService::IsUnlocked(const std::string& key) { return _unlockedAchievements.contains(key); }

AchievementService::UnlockedSet AchievementService::Save() { return _unlockedAchievements; }

// Bypasses UnlockAchievement, so restored keys are not announced again.
void AchievementService::Load(const UnlockedSet& saved) { _unlockedAchievements = saved; }

}  // namespace game

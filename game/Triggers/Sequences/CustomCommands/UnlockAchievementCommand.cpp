/*
 * Sends the authored key to the achievement service by one path for the step and the skip.
 */
#include "game/Triggers/Sequences/CustomCommands/UnlockAchievementCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(UnlockAchievementCommand)

void UnlockAchievementCommand::FinishEarly() { AchievementService::UnlockAchievement(achievementKey); }

}  // namespace game

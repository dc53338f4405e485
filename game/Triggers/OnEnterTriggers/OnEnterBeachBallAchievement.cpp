/*
 * Compares the name of whatever enters the volume with the ball's exact name and unlocks on a
 * match; each further entry of the ball asks again.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterBeachBallAchievement.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterBeachBallAchievement)

void OnEnterBeachBallAchievement::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->name() == kBeachBallName) AchievementService::UnlockAchievement(kAchievement);
}

}  // namespace game

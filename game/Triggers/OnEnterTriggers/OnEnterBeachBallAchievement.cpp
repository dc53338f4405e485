#include "game/Triggers/OnEnterTriggers/OnEnterBeachBallAchievement.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterBeachBallAchievement)

void OnEnterBeachBallAchievement::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->name() != kBeachBallName) return;
}

}  // namespace game

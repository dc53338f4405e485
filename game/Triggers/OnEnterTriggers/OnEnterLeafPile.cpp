#include "game/Triggers/OnEnterTriggers/OnEnterLeafPile.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioService.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Utility/Pooling/BasePool.h"
#include "game/Utility/Pooling/PoolService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterLeafPile)

// The leaves under the follower sound through the detective's steps, so either walker sets the
// detective's state.
bool OnEnterLeafPile::OnEnter() {
    OnEnterTrigger::OnEnter();
    if (PlayerUnit::Instance) PlayerUnit::Instance->InLeaves = true;
    if (PoolService::Instance && PoolService::Instance->LeafImpactPool)
        PoolService::Instance->LeafImpactPool->Spawn(transform()->position());
    AudioService::PlaySound("audio_leaves_kick");
    return true;
}

void OnEnterLeafPile::OnExit() {
    OnEnterTrigger::OnExit();
    if (PlayerUnit::Instance) PlayerUnit::Instance->InLeaves = false;
}

}  // namespace game

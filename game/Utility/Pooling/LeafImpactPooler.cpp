/*
 * Looks up the leaf pool at each call, giving null while no PoolService exists.
 */
#include "game/Utility/Pooling/LeafImpactPooler.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/Pooling/PoolService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(LeafImpactPooler)

BasePool* LeafImpactPooler::Pool() const {
    return PoolService::Instance ? PoolService::Instance->LeafImpactPool.get() : nullptr;
}

}  // namespace game

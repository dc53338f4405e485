/*
 * Supplies the base class with the water impact pool, or null when PoolService is absent.
 */
#include "game/Utility/Pooling/WaterImpactPooler.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/Pooling/PoolService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(WaterImpactPooler)

BasePool* WaterImpactPooler::Pool() const {
    return PoolService::Instance ? PoolService::Instance->WaterImpactPool.get() : nullptr;
}

}  // namespace game

/*
 * Tells the base class where a finished ripple belongs, with null when no PoolService is alive.
 */
#include "game/Utility/Pooling/WaterRipplePooler.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/Pooling/PoolService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(WaterRipplePooler)

BasePool* WaterRipplePooler::Pool() const {
    return PoolService::Instance ? PoolService::Instance->WaterRipplePool.get() : nullptr;
}

}  // namespace game

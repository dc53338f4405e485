/*
 * Finds the burst's pool through PoolService; the full GrassImpactPool definition is included so
 * its pointer can convert to BasePool.
 */
#include "game/Utility/Pooling/GrassImpactPooler.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/Pooling/GrassImpactPool.h"
#include "game/Utility/Pooling/PoolService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(GrassImpactPooler)

BasePool* GrassImpactPooler::Pool() const {
    return PoolService::Instance ? PoolService::Instance->GrassImpactPool.get() : nullptr;
}

}  // namespace game

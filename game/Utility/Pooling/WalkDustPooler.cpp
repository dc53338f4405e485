/*
 * Resolves the walking dust pool on demand; a null result makes the base class merely deactivate
 * the puff.
 */
#include "game/Utility/Pooling/WalkDustPooler.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/Pooling/PoolService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(WalkDustPooler)

BasePool* WalkDustPooler::Pool() const {
    return PoolService::Instance ? PoolService::Instance->WalkingDustPool.get() : nullptr;
}

}  // namespace game

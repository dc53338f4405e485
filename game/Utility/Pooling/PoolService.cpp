#include "game/Utility/Pooling/PoolService.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PoolService)

engine::Ref<PoolService> PoolService::Instance;

void PoolService::Awake() { ClaimInstance(Instance, this); }

void PoolService::ClearAllPools() {}

}  // namespace game

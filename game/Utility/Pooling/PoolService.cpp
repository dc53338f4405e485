/*
 * Gives the pooled effects one shared place to find their pools and empties those pools together.
 * The concrete pool headers are included because their pointers must convert to BasePool.
 */
#include "game/Utility/Pooling/PoolService.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/Pooling/AudioClipPool.h"
#include "game/Utility/Pooling/BasePool.h"
#include "game/Utility/Pooling/GrassImpactPool.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PoolService)

engine::Ref<PoolService> PoolService::Instance;

void PoolService::Describe(engine::Fields<PoolService>& f) {
    f("WalkingDustPool", &PoolService::WalkingDustPool);
    f("WaterRipplePool", &PoolService::WaterRipplePool);
    f("AudioClipPool", &PoolService::AudioClipPool);
    f("MusicClipPool", &PoolService::MusicClipPool);
    f("LeafImpactPool", &PoolService::LeafImpactPool);
    f("WaterImpactPool", &PoolService::WaterImpactPool);
    f("GrassImpactPool", &PoolService::GrassImpactPool);
    f("SandFootstepPool", &PoolService::SandFootstepPool);
}

// Nothing follows the claim, so its result can be ignored: a losing copy has already asked for its
// own destruction.
void PoolService::Awake() { ClaimInstance(Instance, this); }

void PoolService::ClearAllPools() {
    PoolService* service = Instance.get();
    if (!service) return;
    // A pool added to the class takes part in the clearing only if it is listed here too. Unset
    // handles enter the list as null and are skipped by the loop.
    BasePool* const pools[] = {service->WalkingDustPool.get(), service->WaterRipplePool.get(),
                               service->LeafImpactPool.get(),  service->AudioClipPool.get(),
                               service->WaterImpactPool.get(), service->GrassImpactPool.get(),
                               service->SandFootstepPool.get()};
    for (BasePool* pool : pools)
        if (pool) pool->ReturnAll();
}

}  // namespace game

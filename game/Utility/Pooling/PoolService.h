#pragma once
// PoolService: holds the game's eight pools. At every area change, while the screen is dark,
// ClearAllPools takes back every dust puff, ripple, impact, footprint and sound player of the
// area being left; the music pool is never emptied, so the music plays on through the change.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

namespace game {

class AudioClipPool;
class BasePool;
class GrassImpactPool;

class PoolService : public engine::Behaviour {
public:
    static engine::Ref<PoolService> Instance;

    engine::Ref<BasePool> WalkingDustPool;
    engine::Ref<BasePool> WaterRipplePool;
    engine::Ref<game::AudioClipPool> AudioClipPool;
    engine::Ref<game::AudioClipPool> MusicClipPool;
    engine::Ref<BasePool> LeafImpactPool;
    engine::Ref<BasePool> WaterImpactPool;
    engine::Ref<game::GrassImpactPool> GrassImpactPool;
    engine::Ref<BasePool> SandFootstepPool;

    static void Describe(engine::Fields<PoolService>& f);
    void Awake() override;

    /// Returns every pooled object but the music to its pool; pools that are not set are passed over.
    static void ClearAllPools();
};

}  // namespace game

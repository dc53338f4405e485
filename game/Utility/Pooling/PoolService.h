#pragma once
// PoolService (the part the area change needs): every object pool is emptied while the screen is
// dark between two areas. The pools themselves (dust, ripples, impacts, footprints, sound
// players and the never-emptied music pool) join this class with the pooling service proper;
// until then there is nothing to empty.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PoolService : public engine::Behaviour {
public:
    static engine::Ref<PoolService> Instance;

    void Awake() override;

    /// Returns every pooled object to its pool; pools that are not set are passed over.
    static void ClearAllPools();
};

}  // namespace game

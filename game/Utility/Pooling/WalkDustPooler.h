#pragma once
// WalkDustPooler: a dust puff under a walking unit; goes back to PoolService's WalkingDustPool when its burst has ended.
#include "game/Utility/Pooling/ParticlePooler.h"

namespace game {

class WalkDustPooler : public ParticlePooler {
public:
    static void Describe(engine::Fields<WalkDustPooler>& f) { f.Inherit<ParticlePooler>(); }

protected:
    BasePool* Pool() const override;
};

}  // namespace game

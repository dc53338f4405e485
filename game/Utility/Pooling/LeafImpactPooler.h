#pragma once
// LeafImpactPooler: a burst of leaves from a leaf pile; goes back to PoolService's LeafImpactPool when its burst has ended.
#include "game/Utility/Pooling/ParticlePooler.h"

namespace game {

class LeafImpactPooler : public ParticlePooler {
public:
    static void Describe(engine::Fields<LeafImpactPooler>& f) { f.Inherit<ParticlePooler>(); }

protected:
    BasePool* Pool() const override;
};

}  // namespace game

#pragma once
// WaterImpactPooler: a splash in a pond; goes back to PoolService's WaterImpactPool when its burst has ended.
#include "game/Utility/Pooling/ParticlePooler.h"

namespace game {

class WaterImpactPooler : public ParticlePooler {
public:
    static void Describe(engine::Fields<WaterImpactPooler>& f) { f.Inherit<ParticlePooler>(); }

protected:
    BasePool* Pool() const override;
};

}  // namespace game

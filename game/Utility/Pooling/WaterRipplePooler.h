#pragma once
// WaterRipplePooler: a ripple on water (a unit wading, a tap on water); goes back to PoolService's WaterRipplePool when its burst has ended.
#include "game/Utility/Pooling/ParticlePooler.h"

namespace game {

class WaterRipplePooler : public ParticlePooler {
public:
    static void Describe(engine::Fields<WaterRipplePooler>& f) { f.Inherit<ParticlePooler>(); }

protected:
    BasePool* Pool() const override;
};

}  // namespace game

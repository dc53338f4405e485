#pragma once
// GrassImpactPooler: a burst of grass from tall grass; goes back to PoolService's GrassImpactPool when its burst has ended.
#include "game/Utility/Pooling/ParticlePooler.h"

namespace game {

class GrassImpactPooler : public ParticlePooler {
public:
    static void Describe(engine::Fields<GrassImpactPooler>& f) { f.Inherit<ParticlePooler>(); }

protected:
    BasePool* Pool() const override;
};

}  // namespace game

#pragma once
// GrassImpactPool: the pool of grass bursts; a burst takes the colour (material) of the ground it
// rises from.
#include <string>

#include "game/Utility/Pooling/BasePool.h"

namespace game {

class GrassImpactPool : public BasePool {
public:
    static void Describe(engine::Fields<GrassImpactPool>& f) { f.Inherit<BasePool>(); }

    using BasePool::Spawn;
    engine::GameObject* Spawn(const std::string& material, const glm::vec3& position);
};

}  // namespace game

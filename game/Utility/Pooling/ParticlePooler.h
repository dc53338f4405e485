#pragma once
// ParticlePooler: the base of the pooled burst effects (dust, ripples, water and leaf and grass
// impacts): the burst plays when its copy is handed out, and the copy goes back to its pool once
// the burst has stopped playing.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BasePool;

class ParticlePooler : public engine::Behaviour {
public:
    engine::ParticleSystem* pfx = nullptr;
    static void Describe(engine::Fields<ParticlePooler>& f);

    void OnEnable() override;
    void Update() override;

protected:
    /// The pool of PoolService this effect returns to; none when it is not set.
    virtual BasePool* Pool() const = 0;
};

}  // namespace game

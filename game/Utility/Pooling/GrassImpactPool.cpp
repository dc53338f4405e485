/*
 * Adds a material to the base pool's Spawn, passing on its null when no copy could be had.
 */
#include "game/Utility/Pooling/GrassImpactPool.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(GrassImpactPool)

engine::GameObject* GrassImpactPool::Spawn(const std::string& material, const glm::vec3& position) {
    engine::GameObject* object = Spawn(position);
    if (!object) return nullptr;
    // Written at every spawn, because a recycled copy still carries its previous material.
    if (auto* particles = object->GetComponentInChildren<engine::ParticleSystem>(true)) particles->material = material;
    return object;
}

}  // namespace game

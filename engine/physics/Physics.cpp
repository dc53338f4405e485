/*
 * Forwards the static queries to the current engine's PhysicsWorld and keeps no state of its own.
 * The calls go through Current rather than TryCurrent, so they are meant for code that runs while
 * an engine exists.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           LayerMask mask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, mask, triggers);
}

std::vector<Collider*> Physics::OverlapCapsule(const glm::vec3& pointA, const glm::vec3& pointB, float radius,
                                               LayerMask mask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().OverlapCapsule(pointA, pointB, radius, mask, triggers);
}

std::vector<Collider*> Physics::AllColliders() { return PhysicsWorld::Current().colliders(); }

}  // namespace engine

#pragma once
// Physics: the world's queries and the facility's contract.
//
// The physics world (PhysicsWorld, Bullet inside) holds every active, enabled collider. It runs
// in the fixed steps of frame step 2 (0.02 s of scaled time each, none while paused): static
// colliders and kinematic bodies take their objects' poses, dynamic bodies move under gravity
// (9.81 down) and write their poses back, and then the contacts of this step are compared with
// those of the last one. A pair that began touching is reported to both objects: with a trigger
// on either side as OnTriggerEnter, otherwise, when a dynamic body is in it, as OnCollisionEnter
// with the relative velocity; a pair that stopped touching likewise as OnTriggerExit or
// OnCollisionExit. Static and kinematic volumes are compared too, so a volume moved by a tween
// over a standing character is seen. A pair whose collider was disabled or destroyed is dropped
// without a report; one disabled and enabled again between two steps keeps its pair. Two
// triggers do not report each other, and a character controller reports its touches through
// its own Move, not as collisions.
//
// Queries see the world as the last fixed step or Move left it. A mask of zero meets nothing;
// a direction of zero length or a distance that is not positive finds nothing. Every query is
// on the main thread.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Physics {
public:
    static constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
    static constexpr float kGravity = -9.81f;

    static LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }

    /// The nearest collider on the ray within `maxDistance` whose layer is in `mask`.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                             LayerMask mask = kAllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// Every collider in `mask` that overlaps the capsule from `pointA` to `pointB`.
    static std::vector<Collider*> OverlapCapsule(const glm::vec3& pointA, const glm::vec3& pointB, float radius,
                                                 LayerMask mask = kAllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Every collider that currently takes part in physics.
    static std::vector<Collider*> AllColliders();
};

}  // namespace engine

/*
 * Describes the controller as a capsule collider with its walking limits, and forwards Move to the
 * physics world, which does the sweeping and stores the result back.
 */
#include "engine/physics/CharacterController.h"

#include "engine/data/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(CharacterController)

void CharacterController::Describe(Fields<CharacterController>& f) {
    f.Inherit<Collider>();
    f("radius", &CharacterController::radius);
    f("height", &CharacterController::height);
    f("stepOffset", &CharacterController::stepOffset);
    f("slopeLimit", &CharacterController::slopeLimit);
    f("skinWidth", &CharacterController::skinWidth);
}

ColliderShape CharacterController::shape() const {
    ColliderShape s;
    s.kind = ColliderShapeKind::Capsule;
    s.radius = radius;
    s.height = height;
    return s;
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    // A controller out of the world has no capsule to sweep; its flags and velocity from the last
    // Move stay as they were.
    if (!IsActiveAndEnabled() || !isInWorld()) return CollisionNone;
    return PhysicsWorld::Current().Move(*this, motion);
}

}  // namespace engine

#pragma once
// CharacterController: an upright capsule moved with collision by Move, not by forces.
//
// Move(motion) is synchronous: the capsule goes as far along `motion` as the world lets it and
// slides along what it meets. It climbs a step no higher than stepOffset, walks up slopes no
// steeper than slopeLimit degrees (steeper ones stop it like walls), and keeps skinWidth from
// what it touches. Trigger volumes never block it. It never shoves rigidbodies by contact: a
// body in the way stops it like a wall and is reported, and whoever listens decides whether to
// push it. After the move, every collider touched is reported once to the ControllerHitListener
// components of the controller's object, with the collider and its rigidbody.
//
// The capsule is itself a collider: triggers hear it enter and leave, rays and other controllers
// hit it. While the controller is disabled it is out of the world and Move does nothing; placing
// its transform and enabling it again is how a character is teleported. The transform is the
// controller's position: Move starts from where the transform stands.
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class CharacterController : public Collider {
public:
    static void Describe(Fields<CharacterController>& f);

    float radius = 0.5f;
    float height = 2.0f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;
    float skinWidth = 0.02f;

    ColliderShape shape() const override;

    /// Moves by `motion` (world units) and returns where it was blocked.
    CollisionFlags Move(const glm::vec3& motion);

    bool isGrounded() const { return (collisionFlags_ & CollisionBelow) != 0; }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    /// The last Move's displacement over that frame's scaled time (zero after a paused frame).
    const glm::vec3& velocity() const { return velocity_; }

    /// Engine/physics only: the result of a move carried out by the physics world.
    void SetMoveResult(CollisionFlags flags, const glm::vec3& velocity) {
        collisionFlags_ = flags;
        velocity_ = velocity;
    }

private:
    CollisionFlags collisionFlags_ = CollisionNone;
    glm::vec3 velocity_{0.0f};
};

}  // namespace engine

#pragma once
// The value types of the physics facility: what a ray or a sweep found, what a character touched
// while it moved, a contact between two bodies, and the listener interfaces through which
// components hear of triggers, collisions and controller touches.
//
// Listeners are components on the collider's object; they are called only while active and
// enabled. Trigger and collision reports arrive in the fixed step (frame step 2), controller
// touches at the end of the CharacterController::Move that made them.
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class CharacterController;
class GameObject;
class Rigidbody;

/// Whether a query sees trigger volumes.
enum class QueryTriggerInteraction { Ignore, Collide };

/// Where a character controller was blocked during a Move.
enum CollisionFlags : std::uint8_t { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

/// Layer masks: bit n is layer n (0-31).
using LayerMask = std::uint32_t;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

/// One collider a character controller ran into during a Move.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    /// The touched collider's rigidbody, or none.
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 moveDirection{0.0f};
    float moveLength = 0.0f;
};

/// A contact as one side sees it: `collider` is the other side.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    /// Velocity of the other side relative to this one when the contact began or ended.
    glm::vec3 relativeVelocity{0.0f};
};

/// Trigger and collision reports; both objects of a pair hear of it.
class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

/// Touches of the character controller on the listener's own object.
class ControllerHitListener {
public:
    virtual ~ControllerHitListener() = default;
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) = 0;
};

}  // namespace engine

#pragma once
// PhysicsWorld: the engine system behind Physics (see Physics.h for the contract). Colliders,
// rigidbodies, joints and controllers enter and leave it by themselves; game code uses their
// components and the Physics queries, never this class.
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class CharacterController;
class Collider;
class HingeJoint;
class Rigidbody;

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The current engine's physics world, created on first use.
    static PhysicsWorld& Current();
    /// The current engine's physics world if it has one.
    static PhysicsWorld* TryCurrent();

    void FixedStep(double fixedDeltaTime) override;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    /// Rebuilds the bodies of the colliders on `rigidbody`'s object (it was enabled, disabled or
    /// switched between kinematic and dynamic).
    void RefreshBody(Rigidbody& rigidbody);
    void AddJoint(HingeJoint& joint);
    void RemoveJoint(HingeJoint& joint);

    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      LayerMask mask, QueryTriggerInteraction triggers) const;
    std::vector<Collider*> OverlapCapsule(const glm::vec3& a, const glm::vec3& b, float radius, LayerMask mask,
                                          QueryTriggerInteraction triggers) const;
    CollisionFlags Move(CharacterController& controller, const glm::vec3& motion);
    const std::vector<Collider*>& colliders() const { return colliders_; }

    struct Bullet;

private:
    struct Pair;
    void SyncStaticPoses();
    void SyncDynamicPoses();
    void BuildJoints();
    void ReportContacts();

    std::unique_ptr<Bullet> bullet_;
    std::vector<Collider*> colliders_;
    std::vector<HingeJoint*> joints_;
    std::vector<Pair> pairs_;
};

}  // namespace engine

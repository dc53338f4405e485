#pragma once
// Rigidbody: makes the collider on the same object a moving body. A dynamic body falls under
// gravity, is pushed by impulses and forces and by other dynamic bodies, and writes its pose back
// to its transform after every fixed step; a kinematic body (isKinematic) follows its transform
// and pushes dynamic bodies but is pushed by nothing. Setting the transform of a dynamic body
// places it there at the next fixed step.
//
// The body is the first non-trigger collider of the object (a trigger one when there is no
// other); without any collider the rigidbody does nothing. Values set while the body is not in
// the world are kept and applied when it enters. Forces act at the next fixed step.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {

class Collider;

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Behaviour {
public:
    static void Describe(Fields<Rigidbody>& f);

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;

    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& velocity);
    /// Radians per second about the world axes.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& angularVelocity);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// A push away from `explosionPosition`, falling off linearly to nothing at `radius`; a body
    /// farther than the radius, or exactly at the explosion's centre, gets no force.
    void AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    /// The collider that is the body, or none.
    Collider* bodyCollider() const;

    void OnEnable() override;
    void OnDisable() override;
    /// True from OnEnable to OnDisable: the rigidbody takes part in physics.
    bool isSimulated() const { return simulated_; }

    // Kept for a body that is not in the world yet (engine/physics only).
    glm::vec3 pendingVelocity{0.0f};
    glm::vec3 pendingAngularVelocity{0.0f};

private:
    bool isKinematic_ = false;
    bool simulated_ = false;
};

}  // namespace engine

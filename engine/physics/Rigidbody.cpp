/*
 * Carries velocities and forces from game code to the Bullet body built for the object's collider.
 * The body is looked up afresh on each access, so no Bullet pointer is held here and a rebuilt
 * body is picked up at the next call. While there is no body, velocity changes collect in the
 * pending fields and the getters answer from those. Enabling, disabling and switching kinematic
 * set their flag first and then have the world rebuild the body through RefreshBody.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BulletBody.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// A collider can have a body that does not belong to this rigidbody, so the owner is compared
// before the body is handed out. On null the callers fall back on the pending values.
btRigidBody* RigidOf(const Rigidbody& rigidbody) {
    const Collider* collider = rigidbody.bodyCollider();
    ColliderBody* body = collider ? collider->body() : nullptr;
    return body && body->rigidbody == &rigidbody ? body->rigid() : nullptr;
}

bool CanBeBody(const Collider* collider) {
    return !dynamic_cast<const CharacterController*>(collider) && !dynamic_cast<const MeshCollider*>(collider);
}

}  // namespace

CASEBOOK_REGISTER_COMPONENT(Rigidbody)

void Rigidbody::Describe(Fields<Rigidbody>& f) {
    f("mass", &Rigidbody::mass);
    f("drag", &Rigidbody::drag);
    f("angularDrag", &Rigidbody::angularDrag);
    f("useGravity", &Rigidbody::useGravity);
    f("isKinematic", &Rigidbody::isKinematic_);
}

Collider* Rigidbody::bodyCollider() const {
    // A trigger is only remembered while the search goes on: with an enabled trigger first and an
    // enabled solid collider second, the solid one is returned.
    Collider* trigger = nullptr;
    for (Collider* collider : gameObject()->GetComponents<Collider>()) {
        if (!CanBeBody(collider) || !collider->IsActiveAndEnabled()) continue;
        if (!collider->isTrigger) return collider;
        if (!trigger) trigger = collider;
    }
    return trigger;
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent(); world && simulated_) world->RefreshBody(*this);
}

glm::vec3 Rigidbody::velocity() const {
    const btRigidBody* rigid = RigidOf(*this);
    return rigid ? ToGlm(rigid->getLinearVelocity()) : pendingVelocity;
}

void Rigidbody::setVelocity(const glm::vec3& value) {
    pendingVelocity = value;
    if (btRigidBody* rigid = RigidOf(*this); rigid && !isKinematic_) {
        rigid->setLinearVelocity(ToBullet(value));
        // Bullet does not wake a sleeping body when its velocity is set, so without this a body at
        // rest would stay where it is.
        rigid->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    const btRigidBody* rigid = RigidOf(*this);
    return rigid ? ToGlm(rigid->getAngularVelocity()) : pendingAngularVelocity;
}

void Rigidbody::setAngularVelocity(const glm::vec3& value) {
    pendingAngularVelocity = value;
    if (btRigidBody* rigid = RigidOf(*this); rigid && !isKinematic_) {
        rigid->setAngularVelocity(ToBullet(value));
        rigid->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    // The floor keeps the division below finite when the mass is zero or negative.
    const float bodyMass = std::max(0.001f, mass);
    btRigidBody* rigid = RigidOf(*this);
    if (!rigid) {
        // Out of the world only the instant changes can be kept.
        if (mode == ForceMode::Impulse) pendingVelocity += force / bodyMass;
        if (mode == ForceMode::VelocityChange) pendingVelocity += force;
        return;
    }
    rigid->activate(true);
    // Bullet divides forces and impulses by the mass itself, so the two modes that ignore mass are
    // multiplied by it first: an acceleration of 3 on mass 2 goes in as a force of 6.
    switch (mode) {
    case ForceMode::Force: rigid->applyCentralForce(ToBullet(force)); break;
    case ForceMode::Acceleration: rigid->applyCentralForce(ToBullet(force * bodyMass)); break;
    case ForceMode::Impulse: rigid->applyCentralImpulse(ToBullet(force)); break;
    case ForceMode::VelocityChange: rigid->applyCentralImpulse(ToBullet(force * bodyMass)); break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    const btRigidBody* rigid = RigidOf(*this);
    const glm::vec3 centre = rigid ? ToGlm(rigid->getCenterOfMassPosition()) : transform()->position();
    // Lowering the source tilts the push upwards. Distance, radius and falloff are measured from
    // this lowered point too.
    const glm::vec3 from = explosionPosition - glm::vec3(0.0f, upwardsModifier, 0.0f);
    const glm::vec3 offset = centre - from;
    const float distance = glm::length(offset);
    if (distance < 1e-6f) return;
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // At distance 4 with radius 10 the body gets 0.6 of the force. A radius of zero or less means
    // unlimited reach at full strength.
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    AddForce(offset / distance * explosionForce * falloff, mode);
}

void Rigidbody::OnEnable() {
    simulated_ = true;
    PhysicsWorld::Current().RefreshBody(*this);
}

void Rigidbody::OnDisable() {
    simulated_ = false;
    // TryCurrent is used so that leaving physics does not create a world just to be removed from
    // it.
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) world->RefreshBody(*this);
}

}  // namespace engine

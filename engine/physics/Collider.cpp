/*
 * Puts a collider into the physics world on enable, takes it out on disable, and finds the
 * simulated rigidbody beside it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;
// Defined here because the unique_ptr needs the full ColliderBody to delete it, and the header
// only declares that type.
Collider::~Collider() = default;

void Collider::Describe(Fields<Collider>& f) {
    f("isTrigger", &Collider::isTrigger);
    f("center", &Collider::center);
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* rigidbody = GetComponent<Rigidbody>();
    return rigidbody && rigidbody->isSimulated() ? rigidbody : nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Current().AddCollider(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) world->RemoveCollider(*this);
}

}  // namespace engine

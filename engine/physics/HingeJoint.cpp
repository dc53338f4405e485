/*
 * Hands the joint to the physics world on enable and withdraws it on disable; the constraint
 * itself is built in a later fixed step, once its body exists.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/data/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(HingeJoint)

void HingeJoint::Describe(Fields<HingeJoint>& f) {
    f("anchor", &HingeJoint::anchor);
    f("axis", &HingeJoint::axis);
    f("connectedBody", &HingeJoint::connectedBody);
}

void HingeJoint::OnEnable() { PhysicsWorld::Current().AddJoint(*this); }

void HingeJoint::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) world->RemoveJoint(*this);
}

}  // namespace engine

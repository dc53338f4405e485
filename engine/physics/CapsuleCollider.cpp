/*
 * Registers the capsule component and describes it to physics by radius and end-to-end height,
 * both before the object's scale, which MakeShape applies later.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(CapsuleCollider)

void CapsuleCollider::Describe(Fields<CapsuleCollider>& f) {
    f.Inherit<Collider>();
    f("radius", &CapsuleCollider::radius);
    f("height", &CapsuleCollider::height);
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShapeKind::Capsule;
    s.radius = radius;
    s.height = height;
    return s;
}

}  // namespace engine

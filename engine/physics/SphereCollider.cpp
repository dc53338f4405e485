/*
 * Hands the shared collider code a sphere as a kind and a radius, read from the field at each
 * call.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(SphereCollider)

void SphereCollider::Describe(Fields<SphereCollider>& f) {
    f.Inherit<Collider>();
    f("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShapeKind::Sphere;
    s.radius = radius;
    return s;
}

}  // namespace engine

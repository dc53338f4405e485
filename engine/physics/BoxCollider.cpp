/*
 * Registers the box component, exposes its size next to the inherited collider fields, and hands
 * physics that size unscaled.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(BoxCollider)

void BoxCollider::Describe(Fields<BoxCollider>& f) {
    f.Inherit<Collider>();
    f("size", &BoxCollider::size);
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShapeKind::Box;
    s.size = size;
    return s;
}

}  // namespace engine

/*
 * Exposes a triangle mesh to physics by pointer and checks, before it is built, that its index
 * list is usable.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(MeshCollider)

void MeshCollider::Describe(Fields<MeshCollider>& f) {
    f.Inherit<Collider>();
    f("vertices", &MeshCollider::vertices);
    f("triangles", &MeshCollider::triangles);
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShapeKind::Mesh;
    // Only pointers are handed out, so the shape is valid no longer than this component and its
    // arrays.
    s.vertices = &vertices;
    s.triangles = &triangles;
    return s;
}

std::string MeshCollider::Problem() const {
    if (triangles.empty()) return "the mesh has no triangles";
    if (triangles.size() % 3 != 0) return "the triangle list is not a multiple of three indices";
    // With 4 vertices, indices 0 to 3 pass, while -1 or 4 is named in the message.
    for (const int index : triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
            return "triangle index " + std::to_string(index) + " is outside the " + std::to_string(vertices.size()) +
                   " vertices";
    return {};
}

}  // namespace engine

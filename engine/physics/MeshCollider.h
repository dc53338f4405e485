#pragma once
// MeshCollider: a static triangle mesh (ramps, uneven floors). `vertices` are local points and
// `triangles` three vertex indices per triangle; an index out of range, or a count that is not a
// multiple of three, leaves the mesh out of the world with an error naming the object. A mesh
// collider never moves with a rigidbody: on an object with one it stays where it was enabled.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    static void Describe(Fields<MeshCollider>& f);
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    ColliderShape shape() const override;
    /// Why the mesh cannot be built, or empty when it can.
    std::string Problem() const;
};

}  // namespace engine

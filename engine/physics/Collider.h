#pragma once
// Collider: the base of the shapes that take part in physics (box, sphere, capsule, mesh, and the
// character controller's capsule). A collider is in the physics world while it is active and
// enabled; its layer is its object's layer (0-31), its tag its object's tag.
//
// A trigger (isTrigger) blocks nothing: it reports what enters and leaves it. A collider on an
// object with an enabled Rigidbody moves with that body; any other collider is static and
// follows its object's transform at each fixed step, so a volume moved by a tween or a script is
// seen where it has gone. The shape's size takes the object's scale when the collider is
// enabled; a later change of scale is seen after the collider is disabled and enabled again.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {

class Rigidbody;
struct ColliderBody;

enum class ColliderShapeKind { Box, Sphere, Capsule, Mesh };

/// A shape in its object's local frame (before the object's scale).
struct ColliderShape {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    glm::vec3 size{1.0f};  // box
    float radius = 0.5f;   // sphere, capsule
    float height = 2.0f;   // capsule, along local y, end to end
    const std::vector<glm::vec3>* vertices = nullptr;  // mesh
    const std::vector<int>* triangles = nullptr;       // mesh, three indices per triangle
};

class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;
    static void Describe(Fields<Collider>& f);

    bool isTrigger = false;
    /// The shape's centre in the object's local frame.
    glm::vec3 center{0.0f};

    virtual ColliderShape shape() const = 0;
    /// The enabled rigidbody on the collider's object, or none.
    Rigidbody* attachedRigidbody() const;
    /// True while the collider is in the physics world.
    bool isInWorld() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    /// The physics world's record of this collider (engine/physics only).
    ColliderBody* body() const { return body_.get(); }
    std::unique_ptr<ColliderBody>& bodySlot() { return body_; }

private:
    std::unique_ptr<ColliderBody> body_;
};

}  // namespace engine

/*
 * Draws the physics world as coloured lines. AppendDraw walks the world's colliders and
 * AppendCollider asks each for its shape, builds the outline in the object's local frame, and
 * sends it through one matrix to DebugLines. Nothing is cached between frames, so the outline
 * follows the collider's present fields and transform.
 */
#include "engine/physics/PhysicsDebugDraw.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DebugLines.h"

namespace engine {
namespace {

constexpr int kCircleSegments = 16;

// The order of the tests decides the colour when several apply: a trigger on an object with a
// rigidbody is green, not orange, and a character controller is yellow even if it is a trigger.
Color ColourOf(const Collider& collider) {
    if (dynamic_cast<const CharacterController*>(&collider)) return {1.0f, 0.85f, 0.1f, 1.0f};
    if (collider.isTrigger) return {0.2f, 0.9f, 0.35f, 1.0f};
    if (collider.attachedRigidbody()) return {1.0f, 0.55f, 0.15f, 1.0f};
    return {0.35f, 0.65f, 1.0f, 1.0f};
}

}  // namespace

CASEBOOK_REGISTER_COMPONENT(PhysicsDebugDraw)

void PhysicsDebugDraw::Describe(Fields<PhysicsDebugDraw>& f) {
    f.Inherit<WorldRenderer>();
    f("lineWidth", &PhysicsDebugDraw::lineWidth);
}

void PhysicsDebugDraw::AppendDraw(DrawList& list, const glm::mat4& worldToScreen) const {
    const PhysicsWorld* world = PhysicsWorld::TryCurrent();
    if (!world) return;
    for (const Collider* collider : world->colliders()) AppendCollider(list, worldToScreen, *collider);
}

void PhysicsDebugDraw::AppendCollider(DrawList& list, const glm::mat4& worldToScreen, const Collider& collider) const {
    const Transform& transform = *collider.transform();
    const bool upright = dynamic_cast<const CharacterController*>(&collider) != nullptr;
    // Physics keeps a character's capsule upright, so its outline takes position and scale from
    // the transform but leaves the rotation out.
    const glm::mat4 local = upright ? glm::translate(glm::mat4(1.0f), transform.position()) *
                                          glm::scale(glm::mat4(1.0f), glm::abs(transform.lossyScale()))
                                    : transform.localToWorldMatrix();
    // The centre is added before the matrix, so it is scaled with the object, as the body's offset
    // is in PhysicsWorld.
    const auto world = [&](const glm::vec3& p) { return glm::vec3(local * glm::vec4(p + collider.center, 1.0f)); };
    const Color colour = ColourOf(collider);
    const auto line = [&](const glm::vec3& a, const glm::vec3& b) {
        DebugLines::Line(list, worldToScreen, world(a), world(b), colour, lineWidth);
    };
    const auto circle = [&](const glm::vec3& centre, float radius, int axis) {
        for (int i = 0; i < kCircleSegments; ++i) {
            const float a0 = glm::two_pi<float>() * static_cast<float>(i) / kCircleSegments;
            const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / kCircleSegments;
            const auto at = [&](float a) {
                const float c = radius * std::cos(a);
                const float s = radius * std::sin(a);
                if (axis == 0) return centre + glm::vec3(0, c, s);
                if (axis == 1) return centre + glm::vec3(c, 0, s);
                return centre + glm::vec3(c, s, 0);
            };
            line(at(a0), at(a1));
        }
    };
    const ColliderShape shape = collider.shape();
    switch (shape.kind) {
    case ColliderShapeKind::Box: {
        const glm::vec3 h = shape.size * 0.5f;
        // Three directions with four edges each give the box's 12 edges. The two bits of `corner`
        // choose the side on the other two axes: axis 0 with corner 1 draws from (-h.x, h.y, -h.z)
        // to (h.x, h.y, -h.z).
        for (int axis = 0; axis < 3; ++axis)
            for (int corner = 0; corner < 4; ++corner) {
                glm::vec3 a = -h;
                const int u = (axis + 1) % 3;
                const int v = (axis + 2) % 3;
                if (corner & 1) a[u] = h[u];
                if (corner & 2) a[v] = h[v];
                glm::vec3 b = a;
                b[axis] = h[axis];
                line(a, b);
            }
        break;
    }
    case ColliderShapeKind::Sphere:
        for (int axis = 0; axis < 3; ++axis) circle(glm::vec3(0.0f), shape.radius, axis);
        break;
    case ColliderShapeKind::Capsule: {
        // Distance from the middle to the centre of a cap: height 2 and radius 0.5 give 0.5. A
        // height below twice the radius gives 0, and both rings fall together.
        const float half = std::max(0.0f, shape.height * 0.5f - shape.radius);
        for (const float y : {-half, half}) circle(glm::vec3(0, y, 0), shape.radius, 1);
        for (const glm::vec3 side : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)})
            line(side * shape.radius + glm::vec3(0, -half - shape.radius * 0.5f, 0),
                 side * shape.radius + glm::vec3(0, half + shape.radius * 0.5f, 0));
        break;
    }
    case ColliderShapeKind::Mesh: {
        // The indices are used unchecked here. A mesh enters the world only after Problem() found
        // nothing, and the arrays must stay valid while it is enabled.
        const auto& v = *shape.vertices;
        const auto& t = *shape.triangles;
        for (std::size_t i = 0; i + 2 < t.size(); i += 3)
            for (std::size_t e = 0; e < 3; ++e)
                line(v[static_cast<std::size_t>(t[i + e])], v[static_cast<std::size_t>(t[i + (e + 1) % 3])]);
        break;
    }
    }
}

}  // namespace engine

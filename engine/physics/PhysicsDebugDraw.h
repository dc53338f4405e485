#pragma once
// PhysicsDebugDraw: a world renderer that outlines every collider in the physics world: static
// shapes blue, triggers green, rigidbodies orange, character controllers yellow. It draws on top
// of the world (a high sorting order by default) so a screenshot shows what the physics sees.
#include "engine/render/WorldRenderer.h"

namespace engine {

class Collider;

class PhysicsDebugDraw : public WorldRenderer {
public:
    PhysicsDebugDraw() { sortingOrder = 1000; }
    static void Describe(Fields<PhysicsDebugDraw>& f);

    float lineWidth = 2.0f;

    void AppendDraw(DrawList& list, const glm::mat4& worldToScreen) const override;

private:
    void AppendCollider(DrawList& list, const glm::mat4& worldToScreen, const Collider& collider) const;
};

}  // namespace engine

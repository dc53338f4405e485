#pragma once
// WorldRenderer: the base of what the cameras draw from the world (sprite renderers, shapes).
// Enabled renderers on active objects are drawn by sortingOrder (lower first), then from far to
// near along the camera's view, each as the quads it appends.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {

class DrawList;

class WorldRenderer : public Behaviour {
public:
    static void Describe(Fields<WorldRenderer>& f);

    Color color = Color::White();
    int sortingOrder = 0;

    /// Appends the renderer's quads, projected by `worldToScreen` (affine).
    virtual void AppendDraw(DrawList& list, const glm::mat4& worldToScreen) const = 0;
    /// The point whose distance from the camera orders drawing.
    virtual glm::vec3 sortPoint() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

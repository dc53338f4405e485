#pragma once
// NavDebugDraw: a world renderer that shows the path grids (walkable nodes as green dots, blocked
// nodes over a floor as red ones) and every seeker's last path as a line through its corners.
#include "engine/render/WorldRenderer.h"

namespace engine {

class NavDebugDraw : public WorldRenderer {
public:
    NavDebugDraw() { sortingOrder = 1001; }
    static void Describe(Fields<NavDebugDraw>& f);

    float dotSize = 4.0f;

    void AppendDraw(DrawList& list, const glm::mat4& worldToScreen) const override;
};

}  // namespace engine

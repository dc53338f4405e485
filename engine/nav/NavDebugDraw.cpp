/*
 * Turns scan results and paths into screen-space dots and lines each time AppendDraw runs. It only
 * reads the grids and seekers and keeps no copy, so a rescan or a new answer shows at the next
 * draw.
 */
#include "engine/nav/NavDebugDraw.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/Seeker.h"
#include "engine/render/DebugLines.h"

namespace engine {
namespace {

const Color kWalkable{0.3f, 0.85f, 0.4f, 0.9f};
const Color kBlocked{0.9f, 0.25f, 0.2f, 0.9f};
const Color kPath{0.95f, 0.3f, 0.9f, 1.0f};
const Color kCorner{1.0f, 1.0f, 1.0f, 1.0f};
// Raises the marks slightly so that they do not lie in the plane of the floor.
constexpr float kLift = 0.03f;

}  // namespace

CASEBOOK_REGISTER_COMPONENT(NavDebugDraw)

void NavDebugDraw::Describe(Fields<NavDebugDraw>& f) {
    f.Inherit<WorldRenderer>();
    f("dotSize", &NavDebugDraw::dotSize);
}

void NavDebugDraw::AppendDraw(DrawList& list, const glm::mat4& worldToScreen) const {
    for (const NavGrid* grid : GameObject::FindObjectsOfType<NavGrid>()) {
        // An unscanned grid has no nodes, so node(x, z) would index an empty vector.
        if (!grid->isScanned()) continue;
        for (int z = 0; z < grid->depth; ++z)
            for (int x = 0; x < grid->width; ++x) {
                const NavGrid::Node& n = grid->node(x, z);
                if (!n.hasFloor) continue;
                DebugLines::Dot(list, worldToScreen, grid->NodePosition(x, z) + glm::vec3(0, kLift, 0),
                                n.walkable ? kWalkable : kBlocked, dotSize);
            }
    }
    for (const Seeker* seeker : GameObject::FindObjectsOfType<Seeker>()) {
        const auto& points = seeker->lastPath().vectorPath;
        // Written as i + 1 < size because size() - 1 would wrap around on an empty path. A failed
        // path has no points and draws nothing.
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            DebugLines::Line(list, worldToScreen, points[i] + glm::vec3(0, kLift, 0), points[i + 1] + glm::vec3(0, kLift, 0),
                             kPath, 3.0f);
        for (const glm::vec3& corner : points) DebugLines::Dot(list, worldToScreen, corner + glm::vec3(0, kLift, 0), kCorner, dotSize * 2.0f);
    }
}

}  // namespace engine

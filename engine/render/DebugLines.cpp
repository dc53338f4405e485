/*
 * Projects world points to pixels first and widens them into quads afterwards, which is why zoom
 * does not change the thickness.
 */
#include "engine/render/DebugLines.h"

#include "engine/render/DrawList.h"

namespace engine {

void DebugLines::Line(DrawList& list, const glm::mat4& worldToScreen, const glm::vec3& a, const glm::vec3& b,
                      const Color& color, float width) {
    const glm::vec2 from(worldToScreen * glm::vec4(a, 1.0f));
    const glm::vec2 to(worldToScreen * glm::vec4(b, 1.0f));
    const glm::vec2 along = to - from;
    const float length = glm::length(along);
    // A line seen end on shrinks to a point and has no direction to divide by, so it is not drawn.
    if (length < 1e-3f) return;
    // Perpendicular to the line and half the width long: along (10, 0) with width 2 gives (0, 1).
    const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width * 0.5f);
    list.AddQuad({from - side, from + side, to + side, to - side}, color);
}

void DebugLines::Dot(DrawList& list, const glm::mat4& worldToScreen, const glm::vec3& at, const Color& color, float size) {
    const glm::vec2 centre(worldToScreen * glm::vec4(at, 1.0f));
    const float h = size * 0.5f;
    list.AddQuad({centre + glm::vec2(-h, -h), centre + glm::vec2(-h, h), centre + glm::vec2(h, h), centre + glm::vec2(h, -h)},
                 color);
}

}  // namespace engine

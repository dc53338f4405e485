#pragma once
// DebugLines: world-space lines and dots drawn as flat screen quads, for the debug drawings of
// colliders and the path grid. Widths are in screen pixels, so a line stays readable at any zoom.
#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace engine {

class DrawList;

class DebugLines {
public:
    static void Line(DrawList& list, const glm::mat4& worldToScreen, const glm::vec3& a, const glm::vec3& b,
                     const Color& color, float width = 2.0f);
    static void Dot(DrawList& list, const glm::mat4& worldToScreen, const glm::vec3& at, const Color& color,
                    float size = 4.0f);
};

}  // namespace engine

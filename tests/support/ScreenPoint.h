#pragma once
// ScreenPoint: where a tap or a look at the screen lands on a rectangle of a screen canvas.
#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

namespace testsupport {

/// The middle of the rectangle, in screen pixels from the bottom left.
glm::vec2 CentreOnScreen(const engine::RectTransform& rect);

}  // namespace testsupport

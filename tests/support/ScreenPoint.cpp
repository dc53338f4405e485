#include "tests/support/ScreenPoint.h"

#include "engine/ui/RectTransform.h"

namespace testsupport {

glm::vec2 CentreOnScreen(const engine::RectTransform& rect) {
    const auto corners = rect.worldCorners();  // bottom left, top left, top right, bottom right
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

}  // namespace testsupport

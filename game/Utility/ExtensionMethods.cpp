/*
 * Works out, axis by axis, how far a rectangle must move to be back on screen.
 */
#include "game/Utility/ExtensionMethods.h"

namespace game {

glm::vec2 ExtensionMethods::GetGUIElementOffset(const std::array<glm::vec3, 4>& corners, glm::vec2 screenSize) {
    glm::vec2 offset(0.0f);
    for (const glm::vec3& corner : corners) {
        for (int axis = 0; axis < 2; ++axis) {
            // Assigned, not summed: two corners share an edge. On a 1920 wide screen, corners at x
            // = 2000 give -80.
            if (corner[axis] < 0.0f) offset[axis] = 0.0f - corner[axis];
            if (corner[axis] > screenSize[axis]) offset[axis] = screenSize[axis] - corner[axis];
        }
    }
    return offset;
}

}  // namespace game

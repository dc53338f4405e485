#pragma once
#include <array>
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace game {

class ExtensionMethods {
public:
    /// The shift that moves a rectangle back inside the screen, from its four world corners in
    /// screen pixels (bottom left, top left, top right, bottom right).
    static glm::vec2 GetGUIElementOffset(const std::array<glm::vec3, 4>& corners, glm::vec2 screenSize);
    static std::optional<std::string> GetCopyOfString(const std::optional<std::string>& text) { return text; }
};

}  // namespace game

#pragma once
// FPSDisplay: a debug overlay of the smoothed frame time, "12.3 ms (81 fps)", in white at size
// 50 in the top-left corner of a strip at the screen's top right. It keeps its own label.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class RichText;
}

namespace game {

class FPSDisplay : public engine::Behaviour {
public:
    float deltaTime = 0.0f;

    void Update() override;
    void LateUpdate() override;

    /// The overlay's text for a smoothed frame time.
    static std::string FormatLabel(float smoothedDeltaTime);
    /// x, y, width, height of the overlay for a screen size, as the overlay is laid out.
    static glm::ivec4 LabelRect(int screenWidth, int screenHeight);

private:
    engine::RichText* label_ = nullptr;
};

}  // namespace game

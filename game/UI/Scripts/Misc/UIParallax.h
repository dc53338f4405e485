#pragma once
// UIParallax: remembers where its element starts and which camera looks at the scene, for a
// parallax that the touch build does not move.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class Camera;
}

namespace game {

class UIParallax : public engine::Behaviour {
public:
    float parallaxStrength = 100.0f;
    glm::vec2 parallaxClamp{100.0f, 100.0f};

    static void Describe(engine::Fields<UIParallax>& f);

    void Start() override;

private:
    glm::vec3 _startPosition{0.0f};
    const engine::Camera* _cam = nullptr;
};

}  // namespace game

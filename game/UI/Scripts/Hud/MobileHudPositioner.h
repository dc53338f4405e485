#pragma once
// MobileHudPositioner: moves a HUD piece to its place on the touch layout when it starts.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class RectTransform;
}

namespace game {

class MobileHudPositioner : public engine::Behaviour {
public:
    engine::RectTransform* rectTransform = nullptr;
    glm::vec2 newAnchorPosition{0.0f};

    static void Describe(engine::Fields<MobileHudPositioner>& f);

    void Start() override;
};

}  // namespace game

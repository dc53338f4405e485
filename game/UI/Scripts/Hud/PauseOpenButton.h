#pragma once
// PauseOpenButton: the HUD's pause button in the top-right corner. A press opens the pause menu
// (or closes it, or the journal) through the menu service. At start it hides its key prompt, which
// a touch screen has no use for, and takes its corner, scale and slide positions.
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "game/UI/Scripts/Hud/HudTouchButton.h"

namespace engine {
class RectTransform;
}

namespace game {

class HudElement;

class PauseOpenButton : public HudTouchButton {
public:
    static constexpr glm::vec2 kCorner{1.0f, 1.0f};
    static constexpr float kScale = 1.3f;
    static constexpr glm::vec2 kHidePosition{545.0f, -30.0f};
    static constexpr glm::vec2 kShowPosition{-38.0f, -30.0f};

    engine::GameObject* prompt = nullptr;
    HudElement* hudElement = nullptr;
    engine::RectTransform* rectTransform = nullptr;

    static void Describe(engine::Fields<PauseOpenButton>& f);

    void Start() override;

protected:
    void Press() override;
};

}  // namespace game

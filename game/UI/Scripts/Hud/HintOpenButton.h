#pragma once
// HintOpenButton: the HUD's hint-book button, left of the pause button in the top-right corner. A
// press (or the Hint key) opens the hint book unless a menu is open; it slides with the HUD.
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "game/UI/Scripts/Hud/HudTouchButton.h"

namespace engine {
class RectTransform;
}

namespace game {

class HudElement;

class HintOpenButton : public HudTouchButton {
public:
    static constexpr glm::vec2 kCorner{1.0f, 1.0f};
    static constexpr float kScale = 1.3f;
    static constexpr glm::vec2 kHidePosition{545.0f, -30.0f};
    static constexpr glm::vec2 kShowPosition{-190.0f, -30.0f};

    engine::GameObject* prompt = nullptr;
    HudElement* hudElement = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    engine::RectTransform* iconTransform = nullptr;

    static void Describe(engine::Fields<HintOpenButton>& f);

    /// Opens the hint book and enters the in-menu state.
    static void ShowHint();

    void Start() override;
    void HintDown() override;

protected:
    void Press() override;
};

}  // namespace game

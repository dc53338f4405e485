#pragma once
// JournalOpenButton: the HUD's journal button in the top-left corner. A press opens or closes the
// journal through the menu service. At start it hides its key prompt and takes its corner, scale
// and slide positions. While it is shown it follows the HUD: its exclamation marker is worked
// out only while the HUD is on screen.
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/UI/Scripts/Hud/HudTouchButton.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class ExclaimHudCheck;
class HudElement;
class MenuService;

class JournalOpenButton : public HudTouchButton {
public:
    static constexpr glm::vec2 kCorner{0.0f, 1.0f};
    static constexpr float kScale = 1.4f;
    static constexpr glm::vec2 kHidePosition{-550.0f, -30.0f};
    static constexpr glm::vec2 kShowPosition{50.8f, -30.0f};

    ExclaimHudCheck* exclaimCheck = nullptr;
    engine::GameObject* prompt = nullptr;
    HudElement* hudElement = nullptr;
    engine::RectTransform* rectTransform = nullptr;

    static void Describe(engine::Fields<JournalOpenButton>& f);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void Press() override;

private:
    void OnHideHUD(bool hiding);

    engine::Ref<MenuService> _listenedTo;
};

}  // namespace game

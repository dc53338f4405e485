#pragma once
// HudTouchButton: what the pause and quack buttons of the HUD share. They take gameplay input
// while enabled and answer the pointer themselves: entering marks the pointer as over the button,
// leaving clears it and turns the picture white again, and a press does the button's action,
// then clears the mark and greys the picture until the pointer leaves.
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/ui/PointerEvents.h"
#include "game/InputSystemPlus/Base/GameplayInput.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class HudElement;

class HudTouchButton : public GameplayInput,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler {
public:
    static constexpr engine::Color kIdleColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kPressedColor{0.5f, 0.5f, 0.5f, 1.0f};

    bool IsMouseEntered = false;
    engine::Image* image = nullptr;

    static void Describe(engine::Fields<HudTouchButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;
    void OnPointerDown(const engine::PointerEventData& data) override;

protected:
    virtual void Press() = 0;
    /// What a corner button does at start: its key prompt hidden, anchored and pivoted on its
    /// corner, scaled, and given the places its slide moves between.
    struct HudPlace {
        glm::vec2 corner;
        float scale;
        glm::vec2 hidePosition;
        glm::vec2 showPosition;
    };
    static void TakeHudPlace(const HudPlace& place, engine::GameObject* prompt, engine::RectTransform* rect,
                             HudElement* slide);
    void SetImageColor(const engine::Color& color) const;
};

}  // namespace game

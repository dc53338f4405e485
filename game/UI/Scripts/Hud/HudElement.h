#pragma once
// HudElement: a HUD piece that slides out of the screen while a menu, a conversation, a scripted
// sequence or an area change has it, and back in afterwards, following the menu service's
// OnHideHUD. It listens while enabled; enabled while a menu is open, it jumps straight to its
// hidden place. A show asked for while scripted cutscene mode forces menus off, or on the main
// menu, is dropped (the piece stays out until the next show). A piece that does not hide in
// conversations ignores both requests while one runs. The slide runs on real time, so it plays
// while the game is paused.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace game {

class MenuService;

class HudElement : public engine::Behaviour {
public:
    static constexpr float kDefaultSlideSeconds = 0.3f;

    engine::RectTransform* rectTransform = nullptr;
    glm::vec2 hidePosition{0.0f};
    glm::vec2 showPosition{0.0f};
    float _time = kDefaultSlideSeconds;
    bool HideInDialogue = false;

    static void Describe(engine::Fields<HudElement>& f);

    void OnEnable() override;
    void OnDisable() override;

    /// Slides out (true) or in (false), unless the rules above drop the request.
    virtual void Hiding(bool hide);

private:
    bool Ignores(bool hide) const;

    engine::Tween _hideSequence;
    engine::Ref<MenuService> _listenedTo;
};

}  // namespace game

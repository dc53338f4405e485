#pragma once
// QuackHudButton: the HUD's quack button; a press has the detective quack. Its place and slide
// positions come from the scene; at start it only takes its scale.
#include "game/UI/Scripts/Hud/HudTouchButton.h"

namespace game {

class QuackHudButton : public HudTouchButton {
public:
    static constexpr float kScale = 1.3f;

    static void Describe(engine::Fields<QuackHudButton>& f) { f.Inherit<HudTouchButton>(); }

    void Start() override;

protected:
    void Press() override;
};

}  // namespace game

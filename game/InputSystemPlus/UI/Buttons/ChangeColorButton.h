#pragma once
// ChangeColorButton: a StateButton whose image blends to a colour per state over 0.25 s of real
// time, from the colour it shows at the change. A change that asks for the colour already shown
// starts nothing and stops a blend still running, so the button keeps what it shows; a change
// during a blend first finishes that blend. It starts each enable at the normal colour, and a
// disable finishes a running blend at once.
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "game/InputSystemPlus/UI/Buttons/StateButton.h"

namespace engine {
class Graphic;
}

namespace game {

class ChangeColorButton : public StateButton {
public:
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color enteredColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color clickedColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};

    static void Describe(engine::Fields<ChangeColorButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    ButtonState ChangeState(ButtonState state) override;
    void ForceChangeNormalState() { ChangeState(ButtonState::Normal); }
    engine::Color GetColorFromState(ButtonState state) const;

protected:
    /// The one of four colours that belongs to a state (anything else counts as Normal).
    static engine::Color ByState(ButtonState state, const engine::Color& normal, const engine::Color& entered,
                                 const engine::Color& clicked, const engine::Color& disabled);
    /// Blends `graphic` from the colour it shows to `target` in `tween` (see the header).
    static void BlendTo(engine::Graphic& graphic, engine::Tween& tween, const engine::Color& target);

    engine::Tween _colorTween;
};

}  // namespace game

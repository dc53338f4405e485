/*
 * Turns each state change into a colour blend on the image. ChangeState lets StateButton settle
 * the state, looks up its colour and hands both to BlendTo, which keeps at most one blend running
 * in the given tween. ByState and BlendTo take colours, graphic and tween as arguments, so a
 * derived button can reuse them for a second graphic.
 */
#include "game/InputSystemPlus/UI/Buttons/ChangeColorButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/InputSystemPlus/UI/Buttons/ColorBlend.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ChangeColorButton)

namespace {

float SquaredDistance(const engine::Color& a, const engine::Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void ChangeColorButton::Describe(engine::Fields<ChangeColorButton>& f) {
    f.Inherit<StateButton>();
    f("normalColor", &ChangeColorButton::normalColor);
    f("enteredColor", &ChangeColorButton::enteredColor);
    f("clickedColor", &ChangeColorButton::clickedColor);
    f("disabledColor", &ChangeColorButton::disabledColor);
}

void ChangeColorButton::OnEnable() {
    StateButton::OnEnable();
    // Set directly, without a blend, so the colour of the last use doesn't fade out on enable.
    if (image) image->setColor(normalColor);
}

void ChangeColorButton::OnDisable() {
    StateButton::OnDisable();
    _colorTween.Complete();
}

engine::Color ChangeColorButton::ByState(ButtonState state, const engine::Color& normal, const engine::Color& entered,
                                         const engine::Color& clicked, const engine::Color& disabled) {
    switch (state) {
        case ButtonState::Disabled: return disabled;
        case ButtonState::Clicked: return clicked;
        case ButtonState::Entered: return entered;
        default: return normal;
    }
}

engine::Color ChangeColorButton::GetColorFromState(ButtonState state) const {
    return ByState(state, normalColor, enteredColor, clickedColor, disabledColor);
}

StateButton::ButtonState ChangeColorButton::ChangeState(ButtonState state) {
    const ButtonState shown = StateButton::ChangeState(state);
    // Uses the state StateButton returned, not the one requested, so the colour follows what the
    // base settled on.
    if (image) BlendTo(*image, _colorTween, GetColorFromState(shown));
    return shown;
}

void ChangeColorButton::BlendTo(engine::Graphic& graphic, engine::Tween& tween, const engine::Color& target) {
    const engine::Color from = graphic.color();
    // The limit is on the squared distance, so it means about 0.00001 in one channel. A single
    // step of 1/255 gives about 0.000015 squared, which is well above it and still blends.
    if (SquaredDistance(from, target) < 1e-10f) {
        // A blend still running would carry the button away from the colour its state asks for.
        tween.Kill();
        return;
    }
    // The start colour was read before this call. If a blend from 1.0 to 0.5 is showing 0.75,
    // completing it jumps the graphic to 0.5, yet the new blend still starts from 0.75.
    tween.Complete();
    tween = BlendColor(graphic, from, target, 0.25f).SetUnscaled();
}

}  // namespace game

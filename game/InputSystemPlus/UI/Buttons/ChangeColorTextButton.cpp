/*
 * Repeats the image's colour handling for the label. Each override runs the ChangeColorButton
 * version first, then does the same for the label with its own colours and tween.
 */
#include "game/InputSystemPlus/UI/Buttons/ChangeColorTextButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/RichText.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ChangeColorTextButton)

void ChangeColorTextButton::Describe(engine::Fields<ChangeColorTextButton>& f) {
    f.Inherit<ChangeColorButton>();
    f("normalColorLabel", &ChangeColorTextButton::normalColorLabel);
    f("enteredColorLabel", &ChangeColorTextButton::enteredColorLabel);
    f("clickedColorLabel", &ChangeColorTextButton::clickedColorLabel);
    f("disabledColorLabel", &ChangeColorTextButton::disabledColorLabel);
    f("label", &ChangeColorTextButton::label);
}

void ChangeColorTextButton::OnEnable() {
    ChangeColorButton::OnEnable();
    if (label) label->setColor(normalColorLabel);
}

void ChangeColorTextButton::OnDisable() {
    ChangeColorButton::OnDisable();
    // This names the label's tween, which hides the base's member of the same name; the base call
    // above finishes the image's.
    _colorTween.Complete();
}

// Hides the base function rather than overriding it, so ChangeColorButton::ChangeState keeps using
// the image's colours.
engine::Color ChangeColorTextButton::GetColorFromState(ButtonState state) const {
    return ByState(state, normalColorLabel, enteredColorLabel, clickedColorLabel, disabledColorLabel);
}

StateButton::ButtonState ChangeColorTextButton::ChangeState(ButtonState state) {
    const ButtonState shown = ChangeColorButton::ChangeState(state);
    // A separate tween lets both blends run together; sharing one would make the label's blend end
    // the image's.
    if (label) BlendTo(*label, _colorTween, GetColorFromState(shown));
    return shown;
}

}  // namespace game

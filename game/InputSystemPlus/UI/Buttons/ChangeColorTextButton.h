#pragma once
// ChangeColorTextButton: a ChangeColorButton with a label that blends to its own colour of the
// state the image shows, the same way and at the same time as the image.
#include "engine/ui/RichText.h"
#include "game/InputSystemPlus/UI/Buttons/ChangeColorButton.h"

namespace game {

class ChangeColorTextButton : public ChangeColorButton {
public:
    engine::Color normalColorLabel{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color enteredColorLabel{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color clickedColorLabel{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color disabledColorLabel{1.0f, 1.0f, 1.0f, 1.0f};
    engine::RichText* label = nullptr;

    static void Describe(engine::Fields<ChangeColorTextButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    ButtonState ChangeState(ButtonState state) override;
    /// The label's colour of a state (the image's is ChangeColorButton::GetColorFromState).
    engine::Color GetColorFromState(ButtonState state) const;

private:
    engine::Tween _colorTween;  // the label's; the image's is ChangeColorButton::_colorTween
};

}  // namespace game

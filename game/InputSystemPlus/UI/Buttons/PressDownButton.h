#pragma once
// PressDownButton: a ChangeColorButton whose face sits bottomHeight above its shadow and drops
// onto it (the shadow hidden) while pressed.
#include "game/InputSystemPlus/UI/Buttons/ChangeColorButton.h"

namespace game {

class PressDownButton : public ChangeColorButton {
public:
    engine::RectTransform* topImage = nullptr;
    engine::Image* bottomShadow = nullptr;
    float bottomHeight = 4.5f;

    static void Describe(engine::Fields<PressDownButton>& f) {
        f.Inherit<ChangeColorButton>();
        f("topImage", &PressDownButton::topImage);
        f("bottomShadow", &PressDownButton::bottomShadow);
        f("bottomHeight", &PressDownButton::bottomHeight);
    }

    void OnButtonDown() override;
    void OnButtonUp() override;
};

}  // namespace game

#pragma once
// TopBarButton: a tab of the top bar. The chosen tab takes its selected colour (blended over
// 0.25 s), grows to 1.15 (0.25 s, out-back with overshoot 4.5), is drawn over its neighbours and
// shows its label in the selected text colour; an unchosen tab goes back to its unselected colour
// and scale 1. Hovering lifts a tab the same way; leaving puts an unchosen tab back under its
// neighbours. Everything runs on real time; a new scale stops the running one where it stands,
// a new colour blend first finishes the running one. A disable finishes both and shows the tab
// unselected at scale 1.
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

class LocalizableTMPText;

class TopBarButton : public BaseButton {
public:
    /// The part that scales.
    engine::RectTransform* baseObject = nullptr;
    engine::Color selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color unselectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    LocalizableTMPText* text = nullptr;
    engine::Color selectedTextColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color unselectedTextColor{0.0f, 0.0f, 0.0f, 1.0f};

    static void Describe(engine::Fields<TopBarButton>& f);

    void OnDisable() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;
    void Mouse0Up() override;
    void Mouse0Down() override;

    virtual void Chosen();
    virtual void Unchosen();
    bool IsChosen() const { return _chosen; }

private:
    void ScaleTo(float scale, float duration, engine::Ease ease);
    void BlendTo(const engine::Color& target);
    void SetTextColor(const engine::Color& color);
    void DrawOverNeighbours();

    engine::Tween _scaleTween;
    engine::Tween _colorTween;
    engine::Tween _raiseCall;
    bool _chosen = false;
};

}  // namespace game

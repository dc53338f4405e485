#pragma once
// SettingsMenuSliderButton: the knob of a volume row. It sits on one of ten steps spread over
// nine equal intervals from the track's left end to its right end (SetKnobPosition, 0.1 s in-sine
// on real time, or at once). Pressed under the finger it follows the finger's x along the track
// every frame, clamped to the left end plus _minXPosition ... the right end, and reports the
// step it is over through OnDragged; releasing, leaving the row or any key stops the drag and the
// knob stays where it was dropped until its row is next enabled.
//
// The step read from a drag is 10 x the fraction of the track covered, rounded half to even and
// clamped to 0 ... 9, so it is not the exact inverse of the placement: the knob dropped where
// step 5 is drawn reads 6, and the right end reads 9.
#include <initializer_list>

#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

class SettingsMenuSliderButton : public BaseButton {
public:
    static constexpr int kSteps = 10;

    float _minXPosition = 0.0f;
    engine::RectTransform* offsetRectTransform = nullptr;
    engine::RectTransform* endRectTransform = nullptr;

    engine::Event<int> OnDragged;

    static void Describe(engine::Fields<SettingsMenuSliderButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;
    void Mouse0Down() override;
    void Mouse0Up() override;
    void Update() override;

    void KeyPressedAnimation();
    void SetKnobPosition(int position, bool instant);
    void StopDragging();
    bool IsDragging() const { return _dragging; }
    /// The step the knob's x stands over (see the header).
    int ConvertPositionToIncrement() const;

private:
    static float WorldX(const engine::RectTransform& rect);
    float TrackStart() const;
    float TrackEnd() const;
    float AnchoredXFor(float worldX) const;
    struct ScaleStep {
        float scale;
        float seconds;
        engine::Ease ease = engine::Easing::kDefaultEase;
    };
    /// Replaces the running scale by these steps, on real time.
    void ScaleThrough(std::initializer_list<ScaleStep> steps);

    bool _dragging = false;
    engine::Tween _moveTween;
    engine::Sequence _scaleSequence;
};

}  // namespace game

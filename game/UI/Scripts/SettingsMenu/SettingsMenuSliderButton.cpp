/*
 * Converts between three measures of the knob's place: the step, the world x on the track and the
 * anchored x that actually moves it. A press raises _dragging, Update then moves the knob and
 * reports steps, and StopDragging ends it. SetKnobPosition goes the other way, from a step to a
 * tweened move. Moves and scales run on separate tweens, so the knob can slide and change size at
 * once.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuSliderButton.h"

#include <algorithm>
#include <cmath>

#include "engine/data/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuSliderButton)

void SettingsMenuSliderButton::Describe(engine::Fields<SettingsMenuSliderButton>& f) {
    f.Inherit<BaseButton>();
    f("_minXPosition", &SettingsMenuSliderButton::_minXPosition);
    f("offsetRectTransform", &SettingsMenuSliderButton::offsetRectTransform);
    f("endRectTransform", &SettingsMenuSliderButton::endRectTransform);
}

void SettingsMenuSliderButton::OnEnable() {
    BaseButton::OnEnable();
    InputService::OnPressedAnyKey.Remove(this, &SettingsMenuSliderButton::StopDragging);
    InputService::OnPressedAnyKey.Add(this, &SettingsMenuSliderButton::StopDragging);
}

void SettingsMenuSliderButton::OnDisable() {
    BaseButton::OnDisable();
    // Cleared directly instead of through StopDragging, which would start a new scale on a knob
    // being disabled.
    _dragging = false;
    _moveTween.Kill(true);
    _scaleSequence.Kill(true);
    InputService::OnPressedAnyKey.Remove(this, &SettingsMenuSliderButton::StopDragging);
    // Written after the kill, since finishing the sequence may leave the knob at 1.2 or 0.9.
    if (engine::RectTransform* rect = GetRectTransform()) rect->setLocalScale(glm::vec3(1.0f));
}

void SettingsMenuSliderButton::OnPointerEntered() {
    BaseButton::OnPointerEntered();
    // While dragging, the pointer may slip off and on the knob; the pressed size holds until the
    // drag ends.
    if (!_dragging && InputService::IsMousingMenus) ScaleThrough({{1.2f, 0.1f}});
}

void SettingsMenuSliderButton::OnPointerExited() {
    BaseButton::OnPointerExited();
    if (!_dragging && InputService::IsMousingMenus) ScaleThrough({{1.0f, 0.1f}});
}

void SettingsMenuSliderButton::Mouse0Down() {
    BaseButton::Mouse0Down();
    if (!InputService::IsMousingMenus) return;
    _dragging = true;
    // A slide still running from SetKnobPosition would pull the knob away from the finger.
    _moveTween.Kill();
    ScaleThrough({{0.9f, 0.1f}});
}

void SettingsMenuSliderButton::Mouse0Up() {
    BaseButton::Mouse0Up();
    if (InputService::IsMousingMenus) StopDragging();
}

void SettingsMenuSliderButton::StopDragging() {
    // Any key press arrives here, dragging or not; without this test each one would cut off a
    // running scale such as KeyPressedAnimation.
    if (!_dragging) return;
    _dragging = false;
    // Grows back to the hover size if the pointer is still on the knob, otherwise rests at 1.
    ScaleThrough({{InputService::IsMousingMenus && _isMouseEntered ? 1.2f : 1.0f, 0.1f}});
}

void SettingsMenuSliderButton::Update() {
    if (!_dragging) return;
    const engine::InputSystem* input = engine::InputSystem::TryCurrent();
    if (!input) return;
    // Overlay canvases measure in screen pixels, so the finger's x is the knob's world x.
    const float x = std::clamp(input->touchPosition().x, TrackStart() + _minXPosition, std::max(TrackEnd(), TrackStart() + _minXPosition));
    if (engine::RectTransform* rect = GetRectTransform()) rect->setAnchoredPosition({AnchoredXFor(x), rect->anchoredPosition().y});
    // The knob is moved first because the step is read from its place. This fires every frame of a
    // drag, so listeners get the same step repeatedly.
    OnDragged.Invoke(ConvertPositionToIncrement());
}

int SettingsMenuSliderButton::ConvertPositionToIncrement() const {
    const engine::RectTransform* rect = GetRectTransform();
    if (!rect) return 0;
    // On a track from 200 to 1100, a knob at 425 has covered 0.25 of it; times ten that is 2.5,
    // which rounds to the even step 2.
    const float quotient = (WorldX(*rect) - TrackStart()) / (TrackEnd() - TrackStart());
    // A track of zero length, as when both end rectangles are unset, divides by zero; converting
    // the resulting infinity or NaN to int would be undefined.
    if (!std::isfinite(quotient)) return 0;
    // nearbyint rounds half to even in the default rounding mode.
    return std::clamp(static_cast<int>(std::nearbyint(kSteps * quotient)), 0, kSteps - 1);
}

void SettingsMenuSliderButton::SetKnobPosition(int position, bool instant) {
    // Ten steps have nine gaps between them: on a track from 200 to 1100 each gap is 100, so step
    // 5 stands at 700 and step 9 at the right end. The position is not clamped here.
    const float x = TrackStart() + (TrackEnd() - TrackStart()) / (kSteps - 1) * static_cast<float>(position);
    engine::RectTransform* rect = GetRectTransform();
    if (!rect) return;
    // Stopped before AnchoredXFor is called, so the new target is worked out from where the knob
    // stands now.
    _moveTween.Kill();
    _moveTween = engine::UiTweens::AnchorPosX(*rect, AnchoredXFor(x), 0.1f).SetEase(engine::Ease::InSine).SetUnscaled().SetLink(this);
    // The instant case completes the same tween, so both cases share one target calculation.
    if (instant) _moveTween.Complete();
}

void SettingsMenuSliderButton::KeyPressedAnimation() {
    // Dips and returns to 1 in a tenth of a second altogether, the steps playing one after the
    // other.
    ScaleThrough({{0.9f, 0.05f, engine::Ease::OutSine}, {1.0f, 0.05f, engine::Ease::InSine}});
}

void SettingsMenuSliderButton::ScaleThrough(std::initializer_list<ScaleStep> steps) {
    engine::RectTransform* rect = GetRectTransform();
    if (!rect) return;
    // Stops the old sequence where it is, so the first new step starts from the current scale.
    _scaleSequence.Kill();
    _scaleSequence = engine::Tweens::CreateSequence();
    _scaleSequence.SetUnscaled().SetLink(this);
    for (const ScaleStep& step : steps)
        _scaleSequence.Append(engine::UiTweens::Scale(*rect, step.scale, step.seconds).SetEase(step.ease));
}

// World x as the next layout will place it: a page that was just shown has not been laid out yet.
float SettingsMenuSliderButton::WorldX(const engine::RectTransform& rect) { return rect.syncedLocalToWorld()[3].x; }

// A missing rectangle counts as world x 0.
float SettingsMenuSliderButton::TrackStart() const { return offsetRectTransform ? WorldX(*offsetRectTransform) : 0.0f; }

float SettingsMenuSliderButton::TrackEnd() const { return endRectTransform ? WorldX(*endRectTransform) : 0.0f; }

// The knob is placed by its anchored x, so a world x is taken back through its parent's scale
// (the row grows while it is selected).
float SettingsMenuSliderButton::AnchoredXFor(float worldX) const {
    const engine::RectTransform* rect = GetRectTransform();
    if (!rect) return 0.0f;
    const auto* parent = dynamic_cast<const engine::RectTransform*>(rect->parent());
    // The length of the matrix's first column is the parent's world scale along x. A parent that
    // is not a rectangle counts as unscaled.
    const float parentScale = parent ? glm::length(glm::vec3(parent->syncedLocalToWorld()[0])) : 1.0f;
    // With a parent scale of 1.05, a world distance of 21 becomes 20 anchored units. A parent
    // scaled to zero gives no usable distance, so the knob keeps its place.
    const float along = parentScale > 0.0f ? (worldX - WorldX(*rect)) / parentScale : 0.0f;
    // Works as an offset from the current anchored x, so the anchors and pivot need no handling of
    // their own.
    return rect->anchoredPosition().x + along;
}

}  // namespace game

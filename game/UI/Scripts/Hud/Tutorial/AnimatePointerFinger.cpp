/*
 * Builds one looping tween sequence each time the component is enabled and lets it drive the
 * hand's position, its sprite and the three rings. OnEnable notes the hand's resting position and
 * lays the steps out by absolute time, with AddRing adding each ring's part. OnDisable stops the
 * sequence and puts position and rings back, so the next enable starts from the same place.
 */
#include "game/UI/Scripts/Hud/Tutorial/AnimatePointerFinger.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(AnimatePointerFinger)

namespace {
// The loop ends just as the last slide does: kLeaveAt 1.9 + kSlideSeconds 1.0 = 2.9. The third
// ring, started at 1.75, is done by 2.75, so no ring is cut off.
constexpr float kLoopSeconds = 2.9f;
constexpr glm::vec2 kTapPoint{100.0f, -35.0f};
constexpr glm::vec2 kLeavePoint{180.0f, -100.0f};
constexpr float kSlideSeconds = 1.0f;
constexpr float kTapTimes[] = {1.15f, 1.45f, 1.75f};
constexpr float kLiftDelay = 0.15f;
constexpr float kLeaveAt = 1.9f;
constexpr float kRingSeconds = 1.0f;
constexpr float kRingScale = 3.0f;
const engine::Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
}  // namespace

void AnimatePointerFinger::Describe(engine::Fields<AnimatePointerFinger>& f) {
    f("rectTransform", &AnimatePointerFinger::rectTransform);
    f("point", &AnimatePointerFinger::point);
    f("tap", &AnimatePointerFinger::tap);
    f("handImage", &AnimatePointerFinger::handImage);
    f("ring1", &AnimatePointerFinger::ring1);
    f("ring2", &AnimatePointerFinger::ring2);
    f("ring3", &AnimatePointerFinger::ring3);
}

void AnimatePointerFinger::OnEnable() {
    if (!rectTransform) return;
    // Read before the sequence moves the hand, since OnDisable restores this value.
    _startPosition = rectTransform->anchoredPosition();
    _animateSequence.Kill();
    _animateSequence = engine::Tweens::CreateSequence();
    _animateSequence.SetUnscaled().SetLink(this).SetLoops(-1);
    // Each loop begins by clearing the rings, which the loop before left at three times their
    // size.
    _animateSequence.InsertCallback(0.0f, [this] { ResetRings(); });
    _animateSequence.Insert(0.0f, engine::UiTweens::AnchorPos(*rectTransform, kTapPoint, kSlideSeconds));
    for (const float at : kTapTimes) {
        _animateSequence.InsertCallback(at, [this] { ShowHand(tap); });
        // The tap sprite shows for 0.15 s: the first tap runs from 1.15 to 1.30, so the pointing
        // sprite is back before the next tap at 1.45.
        _animateSequence.InsertCallback(at + kLiftDelay, [this] { ShowHand(point); });
    }
    AddRing(ring1, kTapTimes[0]);
    AddRing(ring2, kTapTimes[1]);
    AddRing(ring3, kTapTimes[2]);
    _animateSequence.Insert(kLeaveAt, engine::UiTweens::AnchorPos(*rectTransform, kLeavePoint, kSlideSeconds));
    _animateSequence.InsertCallback(kLoopSeconds, [] {});
}

void AnimatePointerFinger::AddRing(engine::Image* ring, float at) {
    if (!ring || !ring->rectTransform()) return;
    _animateSequence.InsertCallback(at, [ring] { ring->setColor(engine::Color::White()); });
    _animateSequence.Insert(at, engine::UiTweens::Scale(*ring->rectTransform(), kRingScale, kRingSeconds).SetEase(engine::Ease::Linear));
    _animateSequence.Insert(at, engine::UiTweens::Color(*ring, kClearWhite, kRingSeconds));
}

void AnimatePointerFinger::OnDisable() {
    _animateSequence.Kill(true);
    ResetRings();
    if (rectTransform) rectTransform->setAnchoredPosition(_startPosition);
}

void AnimatePointerFinger::ResetRings() const {
    for (engine::Image* ring : {ring1, ring2, ring3}) {
        if (!ring) continue;
        ring->setColor(kClearWhite);
        if (engine::RectTransform* rect = ring->rectTransform()) rect->setLocalScale(glm::vec3(1.0f));
    }
}

void AnimatePointerFinger::ShowHand(const std::string& picture) const {
    if (handImage && !picture.empty()) handImage->setSprite(picture);
}

}  // namespace game

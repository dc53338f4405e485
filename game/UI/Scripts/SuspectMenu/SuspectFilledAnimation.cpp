/*
 * Plays a short mark that appears, rises and fades, as one sequence of three overlapping tweens.
 * Animate and OnDisable both complete a running sequence rather than kill it, so the mark ends
 * faded out instead of stopping halfway.
 */
#include "game/UI/Scripts/SuspectMenu/SuspectFilledAnimation.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SuspectFilledAnimation)

namespace {
constexpr float kShowSeconds = 0.2f;
constexpr float kRiseSeconds = 0.8f;
constexpr float kRiseTo = 30.0f;
constexpr float kFadeSeconds = 0.5f;
}  // namespace

void SuspectFilledAnimation::Describe(engine::Fields<SuspectFilledAnimation>& f) {
    f("rectTransform", &SuspectFilledAnimation::rectTransform);
    f("canvasGroup", &SuspectFilledAnimation::canvasGroup);
}

void SuspectFilledAnimation::Animate() {
    // Completing the last run brings alpha to 0, so a repeated mark fades in afresh.
    _sequence.Complete();
    if (!rectTransform || !canvasGroup) return;
    rectTransform->setAnchoredPosition({0.0f, 0.0f});
    _sequence = engine::Tweens::CreateSequence();
    _sequence.SetUnscaled().SetLink(this);
    _sequence.Insert(0.0f, engine::UiTweens::Fade(*canvasGroup, 1.0f, kShowSeconds));
    _sequence.Insert(0.0f, engine::UiTweens::AnchorPosY(*rectTransform, kRiseTo, kRiseSeconds).SetEase(engine::Ease::Linear));
    // The fade out runs from 0.2 s to 0.7 s, so the mark is gone before the rise ends at 0.8 s.
    _sequence.Insert(kShowSeconds, engine::UiTweens::Fade(*canvasGroup, 0.0f, kFadeSeconds));
}

void SuspectFilledAnimation::OnDisable() { _sequence.Complete(); }

}  // namespace game

/*
 * Animates the prompt from three allow flags, one slot per big dot and a single shared tween
 * sequence. The Allow methods switch a dot's object and lay the slots out again, so they belong
 * before Show, which reads flags and slots once while building its animation. Show and Hide both
 * complete the previous sequence before starting their own, so two animations don't pull at the
 * same dots. Whether the big dots take taps changes in the completion callbacks, not at the start
 * of an animation.
 */
#include "game/Interaction/InteractDot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {
namespace {

// Slots are in canvas units, so at this scale an offset of 100 comes to 1.4 units in the space of
// the prompt's parent.
constexpr float kPromptScale = 0.014f;
constexpr float kPromptLift = 0.24f;
constexpr float kDotTime = 0.18f;
constexpr float kSlideTime = 0.3f;
constexpr float kShownScale = 2.0f;

engine::RectTransform* RectOf(const engine::Component* component) {
    return component ? component->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

CASEBOOK_REGISTER_COMPONENT(InteractDot)

void InteractDot::Describe(engine::Fields<InteractDot>& f) {
    f("smallDot", &InteractDot::smallDot);
    f("bigDot1", &InteractDot::bigDot1);
    f("bigDot2", &InteractDot::bigDot2);
    f("bigDot3", &InteractDot::bigDot3);
}

void InteractDot::Awake() {
    bigDot1RectTransform = RectOf(bigDot1);
    bigDot2RectTransform = RectOf(bigDot2);
    bigDot3RectTransform = RectOf(bigDot3);
}

void InteractDot::Start() {
    transform()->setLocalScale(glm::vec3(kPromptScale));
    // The lift is added to the current position, so running this again would raise the prompt by
    // another 0.24.
    transform()->setPosition(transform()->position() + glm::vec3(0.0f, kPromptLift, 0.0f));
}

// Completing rather than killing takes the dots to their end values, so the prompt isn't left
// half-way when it is enabled again.
void InteractDot::OnDisable() { _animationSequence.Complete(); }

void InteractDot::SetDotActive(engine::CanvasGroup* dot, bool active) {
    if (dot) dot->gameObject()->SetActive(active);
}

void InteractDot::AllowTalk(bool allow) {
    _allowTalk = allow;
    SetDotActive(bigDot1, allow);
    SetDotPositions();
}

void InteractDot::AllowInspection(bool allow) {
    _allowInspection = allow;
    SetDotActive(bigDot2, allow);
    SetDotPositions();
}

void InteractDot::AllowInterrogation(bool allow) {
    _allowInterrogate = allow;
    SetDotActive(bigDot3, allow);
    SetDotPositions();
}

// Works out slots without moving a dot; new slots take effect at the next Show. With nothing
// allowed the old slots stay, which is harmless because Show then slides no dot.
void InteractDot::SetDotPositions() {
    const int allowed = int(_allowInspection) + int(_allowTalk) + int(_allowInterrogate);
    if (allowed == 0) return;
    if (allowed == 1) {
        _bigDot1Position = _bigDot2Position = _bigDot3Position = glm::vec2(0.0f);
    } else if (allowed == 3) {
        _bigDot2Position = {-100.0f, 0.0f};
        _bigDot1Position = {0.0f, 0.0f};
        _bigDot3Position = {100.0f, 0.0f};
    } else if (!_allowInterrogate) {
        // Exactly two actions are allowed from here on, so the one missing flag names the pair.
        // With talk and inspect, inspect goes to -50 and talk to 50, the same 100 units apart as
        // in the row of three.
        _bigDot2Position = {-50.0f, 0.0f};
        _bigDot1Position = {50.0f, 0.0f};
    } else if (!_allowTalk) {
        _bigDot2Position = {-50.0f, 0.0f};
        _bigDot3Position = {50.0f, 0.0f};
    } else {
        _bigDot1Position = {-50.0f, 0.0f};
        _bigDot3Position = {50.0f, 0.0f};
    }
}

// Joins its tweens to the current _animationSequence, so the caller must have created a new one
// first. A dot that isn't set, or has no rect, is left out.
void InteractDot::AnimateBigDot(engine::CanvasGroup* dot, engine::RectTransform* rect, float scale, float alpha,
                                const glm::vec2& position, float moveTime) {
    if (!dot || !rect) return;
    _animationSequence.Join(engine::UiTweens::Scale(*rect, scale, kDotTime).SetEase(engine::Ease::OutSine));
    _animationSequence.Join(engine::UiTweens::Fade(*dot, alpha, kDotTime).SetEase(engine::Ease::Linear));
    auto move = engine::UiTweens::AnchorPos(*rect, position, moveTime);
    // The move time also tells the direction: Hide passes kDotTime and gets a linear move, Show
    // passes kSlideTime and keeps the default ease. The exact float comparison works because the
    // very same constant is passed in.
    if (moveTime == kDotTime) move.SetEase(engine::Ease::Linear);
    _animationSequence.Join(move);
}

void InteractDot::SetBigDotsTakeTaps(bool take) const {
    for (engine::CanvasGroup* dot : {bigDot1, bigDot2, bigDot3}) {
        if (!dot) continue;
        // A dot whose action isn't allowed is inactive, so it stays closed to taps even when the
        // prompt opens.
        const bool on = take && dot->gameObject()->activeSelf();
        dot->blocksRaycasts = on;
        dot->interactable = on;
    }
}

void InteractDot::Show() {
    if (!bigDot1 || !smallDot) return;
    if (!MenuService::IsInMenu()) AudioService::PlaySound("audio_ui_dot_appear");
    _animationSequence.Complete();
    _animationSequence = engine::Tweens::CreateSequence();
    _animationSequence.SetLink(gameObject());
    engine::RectTransform& small = *smallDot->GetComponent<engine::RectTransform>();
    _animationSequence.Join(engine::UiTweens::Scale(small, kShownScale, kDotTime).SetEase(engine::Ease::OutSine));
    _animationSequence.Join(engine::UiTweens::Fade(*smallDot, 0.0f, kDotTime).SetEase(engine::Ease::Linear));
    if (_allowTalk) AnimateBigDot(bigDot1, bigDot1RectTransform, kShownScale, 1.0f, _bigDot1Position, kSlideTime);
    if (_allowInspection) AnimateBigDot(bigDot2, bigDot2RectTransform, kShownScale, 1.0f, _bigDot2Position, kSlideTime);
    if (_allowInterrogate)
        AnimateBigDot(bigDot3, bigDot3RectTransform, kShownScale, 1.0f, _bigDot3Position, kSlideTime);
    // Runs when the longest joined tween ends: after 0.3 s if a big dot slides, after 0.18 s if
    // none is allowed. By then the small dot has faded to 0, so disabling its image changes
    // nothing visible.
    _animationSequence.OnComplete([this] {
        SetBigDotsTakeTaps(true);
        smallDot->setEnabled(false);
    });
}

void InteractDot::Hide() {
    if (!bigDot1 || !smallDot) return;
    if (!MenuService::IsInMenu()) AudioService::PlaySound("audio_ui_dot_disappear");
    _animationSequence.Complete();
    // Undoes the disabling done when Show finished. It has to follow Complete, which can still run
    // that callback and would switch the image off again.
    smallDot->setEnabled(true);
    _animationSequence = engine::Tweens::CreateSequence();
    _animationSequence.SetLink(gameObject());
    engine::RectTransform& small = *smallDot->GetComponent<engine::RectTransform>();
    _animationSequence.Join(engine::UiTweens::Scale(small, 1.0f, kDotTime).SetEase(engine::Ease::OutSine));
    _animationSequence.Join(engine::UiTweens::Fade(*smallDot, 1.0f, kDotTime).SetEase(engine::Ease::Linear));
    AnimateBigDot(bigDot1, bigDot1RectTransform, 1.0f, 0.0f, glm::vec2(0.0f), kDotTime);
    if (_allowInspection) AnimateBigDot(bigDot2, bigDot2RectTransform, 1.0f, 0.0f, glm::vec2(0.0f), kDotTime);
    if (_allowInterrogate) AnimateBigDot(bigDot3, bigDot3RectTransform, 1.0f, 0.0f, glm::vec2(0.0f), kDotTime);
    _animationSequence.OnComplete([this] { SetBigDotsTakeTaps(false); });
}

}  // namespace game

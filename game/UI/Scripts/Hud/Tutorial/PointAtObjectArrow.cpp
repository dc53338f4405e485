/*
 * Takes the arrow from waiting to bobbing to gone. Start picks one trigger, a delayed call or
 * OverlayTutorialBox::OnClose, and WaitEnded builds the looping bob; ObjectUsed can come during
 * the wait or the bob and ends both. StopListening is shared by ObjectUsed and OnDestroy, so the
 * event subscriptions are dropped whichever comes first.
 */
#include "game/UI/Scripts/Hud/Tutorial/PointAtObjectArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/Interaction/InteractObject.h"
#include "game/UI/Scripts/Hud/Tutorial/OverlayTutorialBox.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PointAtObjectArrow)

namespace {
constexpr float kFadeInSeconds = 0.25f;
constexpr float kBob = 0.2f;
constexpr float kBobSeconds = 0.15f;
constexpr float kBobPause = 1.55f;
}  // namespace

void PointAtObjectArrow::Describe(engine::Fields<PointAtObjectArrow>& f) {
    f("canvasGroup", &PointAtObjectArrow::canvasGroup);
    f("waitForTime", &PointAtObjectArrow::waitForTime);
    f("interactObject", &PointAtObjectArrow::interactObject);
    f("WaitTime", &PointAtObjectArrow::WaitTime);
}

void PointAtObjectArrow::Start() {
    if (waitForTime)
        _waitTween = engine::Tweens::DelayedCall(WaitTime, [this] { WaitEnded(); }, engine::TweenTime::Unscaled).SetLink(this);
    else
        OverlayTutorialBox::OnClose.Add(this, &PointAtObjectArrow::WaitEnded);
    if (interactObject) interactObject->OnDoAction.Add(this, &PointAtObjectArrow::ObjectUsed);
}

void PointAtObjectArrow::WaitEnded() {
    // One close is enough: without this the next close would build a second bob sequence.
    OverlayTutorialBox::OnClose.Remove(this, &PointAtObjectArrow::WaitEnded);
    if (!waitForTime) EnableInput();
    if (canvasGroup) engine::UiTweens::Fade(*canvasGroup, 1.0f, kFadeInSeconds);
    engine::Transform& arrow = *transform();
    _animateSequence = engine::Tweens::CreateSequence();
    _animateSequence.SetLink(this).SetLoops(-1);
    // The steps are relative and add up to 0 (0.2 - 0.2 + 0.2 - 0.2), so the arrow does not drift
    // from loop to loop. One loop lasts 4 x 0.15 + 1.55 = 2.15 s.
    for (const float step : {kBob, -kBob, kBob, -kBob})
        _animateSequence.Append(engine::Tweens::MoveY(arrow, step, kBobSeconds).SetRelative().SetEase(engine::Ease::OutSine));
    _animateSequence.AppendInterval(kBobPause);
}

void PointAtObjectArrow::ObjectUsed() {
    // Use before the delay is over must cancel it, or WaitEnded would still run for an arrow
    // already put away.
    _waitTween.Kill();
    StopListening();
    _animateSequence.Kill();
    gameObject()->SetActive(false);
    DisableInput();
}

void PointAtObjectArrow::StopListening() {
    OverlayTutorialBox::OnClose.Remove(this, &PointAtObjectArrow::WaitEnded);
    // On destruction the object may already be gone, so it is checked before its event is touched.
    if (interactObject && engine::IsAlive(interactObject))
        interactObject->OnDoAction.Remove(this, &PointAtObjectArrow::ObjectUsed);
}

void PointAtObjectArrow::OnDestroy() {
    StopListening();
    GameplayInput::OnDestroy();
}

}  // namespace game

/*
 * Fades its canvas group in over 2.5 s, holds it for 2.5 s and fades it out over 1 s, 6 s in all
 * on real time; disabling stops it at the opacity it has reached.
 */
#include "game/UI/Scripts/Credits/FadeTheEnd.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(FadeTheEnd)

void FadeTheEnd::Start() {
    if (!canvasGroup) return;
    _sequence = engine::Tweens::CreateSequence();
    _sequence.SetUnscaled().SetLink(this);
    _sequence.Append(engine::UiTweens::Fade(*canvasGroup, 1.0f, 2.5f).SetEase(engine::Ease::Linear));
    _sequence.AppendInterval(2.5f);
    _sequence.Append(engine::UiTweens::Fade(*canvasGroup, 0.0f, 1.0f).SetEase(engine::Ease::Linear));
}

void FadeTheEnd::OnDisable() { _sequence.Kill(); }

}  // namespace game

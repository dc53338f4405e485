/*
 * Turns the prop by a relative angle on an accepted entry, replacing any spin still running.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterSpinChair.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterSpinChair)

bool OnEnterSpinChair::OnEnter() {
    OnEnterTrigger::OnEnter();
    AudioService::PlaySound(Carousel ? "audio_velt2_carousel_push" : "audio_chair_spin");
    // Killed, not completed, so the next turn adds angleToAdd to the angle the chair has reached.
    _spinTween.Kill();
    if (chair)
        _spinTween = engine::Tweens::RotateLocalBy(*chair, angleToAdd, Carousel ? 12.0f : 2.2f)
                         .SetEase(engine::Ease::OutExpo);
    return true;
}

}  // namespace game

/*
 * Runs one endless tween sequence while enabled and ties the sound to its cycle. The sequence's
 * step callback restarts the sound, and the latest handle is kept in `player` so that disabling
 * can stop it.
 */
#include "game/Interaction/PhoneVibrate.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PhoneVibrate)

namespace {

constexpr float kShakeSeconds = 1.75f;
constexpr float kRestSeconds = 1.25f;

engine::ShakeOptions BuzzShake() {
    engine::ShakeOptions options;
    options.strength = glm::vec3(0.017f);
    options.vibrato = 30.0f;
    // No random spread and no fade, so the shake keeps an even strength until the rest begins.
    options.randomness = 0.0f;
    options.snapping = false;
    options.fadeOut = false;
    return options;
}

}  // namespace

void PhoneVibrate::Buzz() { player = AudioService::PlaySound(phoneVibrateClip); }

void PhoneVibrate::OnEnable() {
    // The step callback first fires after a full 3 s cycle, so the first buzz is started here.
    Buzz();
    _sequence = engine::Tweens::CreateSequence();
    _sequence.Append(engine::Tweens::ShakeLocalPosition(*transform(), kShakeSeconds, BuzzShake()))
        .AppendInterval(kRestSeconds)
        .SetLoops(-1)
        .SetLink(this)
        .OnStepComplete([this] { Buzz(); });
}

void PhoneVibrate::OnDisable() {
    if (player.IsPlaying()) player.Return();
    _sequence.Kill();
}

}  // namespace game

/*
 * Start fills one looping sequence with identical position shakes, and OnDisable kills it; as
 * Start is the only place that builds it, enabling the component again brings no new shake.
 */
#include "game/UI/Scripts/Misc/ShakeCarLoop.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ShakeCarLoop)

namespace {

engine::ShakeOptions CarShake() {
    engine::ShakeOptions shake;
    shake.strength = {10.0f, 20.0f, 0.0f};
    shake.vibrato = 2.0f;
    shake.randomness = 90.0f;
    shake.snapping = false;
    shake.fadeOut = true;
    shake.harmonic = true;
    return shake;
}

}  // namespace

void ShakeCarLoop::Start() {
    _sequence = engine::Tweens::CreateSequence();
    // A loop count of -1 repeats the three appended shakes, 3 x 2 s = 6 s a round, without end.
    _sequence.SetUnscaled().SetLoops(-1).SetLink(this);
    for (int i = 0; i < kShakesPerLoop; ++i)
        _sequence.Append(engine::Tweens::ShakeLocalPosition(*transform(), kShakeSeconds, CarShake()));
}

void ShakeCarLoop::OnDisable() { _sequence.Kill(); }

}  // namespace game

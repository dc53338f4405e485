/*
 * An entry runs three independent effects: a sound, a particle burst and a shake of the pivot. The
 * sound passes a gate shared by every tuft, the static _CanGrassSound. The tuft that sounds shuts
 * the gate and holds it through its own _timer, while the burst and the shake ignore it.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterTallGrass.h"

#include "engine/core/RunStatics.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioService.h"
#include "game/Utility/Pooling/GrassImpactPool.h"
#include "game/Utility/Pooling/PoolService.h"
#include "game/Utility/TimeService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterTallGrass)

bool OnEnterTallGrass::_CanGrassSound = true;

// A static outlives the tufts, so a run that ended during a rustle would otherwise leave the next
// one starting with the gate shut.
CASEBOOK_RESET_EACH_RUN([] { OnEnterTallGrass::_CanGrassSound = true; })

namespace {
constexpr float kShakeStepSeconds = 0.1f;
}

bool OnEnterTallGrass::OnEnter() {
    OnEnterTrigger::OnEnter();
    Rustle();
    Burst();
    Shake();
    return true;
}

void OnEnterTallGrass::Rustle() {
    // IsGrass governs the sound alone; a tuft without it still bursts and shakes.
    if (!IsGrass || !_CanGrassSound) return;
    AudioService::PlaySound(isFreddy() ? "audio_velt2_enter_tall_grass_freddy" : "audio_velt2_enter_tall_grass");
    _CanGrassSound = false;
    _timer = _timerMax;
}

void OnEnterTallGrass::Burst() {
    // A missing pool just drops the burst, and the shake still follows.
    if (!ParticleOn || !PoolService::Instance || !PoolService::Instance->GrassImpactPool) return;
    PoolService::Instance->GrassImpactPool->Spawn(petalMaterial, transform()->position());
}

void OnEnterTallGrass::Shake() {
    if (!pivot) return;
    // Finishes a shake still running, so two sequences never turn the same pivot at once.
    _rotateSequence.Complete();
    const float degrees = static_cast<float>(angle);
    _rotateSequence = engine::Tweens::CreateSequence();
    // The angles are absolute local rotations: with angle 10 the pivot goes to 10, then -10, then
    // 0 degrees, in 0.3 s altogether.
    _rotateSequence.Append(engine::Tweens::RotateLocal(*pivot, {0.0f, 0.0f, degrees}, kShakeStepSeconds))
        .Append(engine::Tweens::RotateLocal(*pivot, {0.0f, 0.0f, -degrees}, kShakeStepSeconds))
        .Append(engine::Tweens::RotateLocal(*pivot, glm::vec3(0.0f), kShakeStepSeconds));
}

void OnEnterTallGrass::Update() {
    if (_timer <= 0.0f) return;
    _timer -= TimeService::DeltaTime();
    if (_timer >= 0.0f) return;
    _timer = 0.0f;
    _CanGrassSound = true;
}

// A tuft switched off while it holds the shared rustle would otherwise keep all grass silent.
void OnEnterTallGrass::OnDisable() {
    // Only the tuft that sounded has a _timer above zero, so switching off another one leaves the
    // gate shut.
    if (_timer > 0.0f && !_CanGrassSound) {
        _timer = 0.0f;
        _CanGrassSound = true;
    }
}

}  // namespace game

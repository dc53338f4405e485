/*
 * Moves a sprite by two timers that run back and forth between zero and a maximum, one setting the
 * height at rest, the other the roll while walking. StartWalks must come before unforced Walks
 * calls, each of which advances the roll by one frame's time and holds the breathing off until
 * StopWalks. Turning writes only the x scale, so it can run beside either motion.
 */
#include "game/Gameplay/Units/CharacterAnimator.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioClipPlayer.h"
#include "game/Audio/AudioClipSO.h"
#include "game/Audio/AudioService.h"
#include "game/Utility/TimeService.h"

namespace game {
namespace {

constexpr float kSpriteTilt = 25.0f;
constexpr float kFlipSeconds = 0.15f;
constexpr float kWalkSpeedLimit = 5.0f;
constexpr float kWalkRate = 0.3f;

}  // namespace

CASEBOOK_REGISTER_COMPONENT(CharacterAnimator)

void CharacterAnimator::Describe(engine::Fields<CharacterAnimator>& f) {
    f("CanIdle", &CharacterAnimator::CanIdle);
    f("footstep", &CharacterAnimator::footstep);
}

void CharacterAnimator::Start() {
    const engine::GameObject* parent = gameObject()->parent();
    // The cats breathe faster.
    if (parent && parent->name().find("Cat") != std::string::npos) _squeezeMax = 0.75f;
    // A random phase and direction keep units that start together from breathing in step. For a
    // cat, a draw of 1.1 is cut to 0.75 by the clamp in Idles.
    _squeezeTime = engine::Random::Range(0.0f, 1.3f);
    _squeezeDirection = engine::Random::value() > 0.5f;
    Idles();
}

void CharacterAnimator::Update() {
    if (CanIdle) Idles();
}

void CharacterAnimator::OnDisable() {
    // Finishing the turn keeps a disabled sprite from staying at a half-turned x scale.
    if (_flipSequence.IsActive()) _flipSequence.Kill(true);
}

void CharacterAnimator::Idles() {
    const float dt = TimeService::DeltaTime();
    _squeezeTime = std::clamp(_squeezeTime + (_squeezeDirection ? -dt : dt), 0.0f, _squeezeMax);
    const float t = std::clamp(_squeezeTime / _squeezeMax, 0.0f, 1.0f);
    glm::vec3 scale = transform()->localScale();
    scale.y = _squeezeStart + (_squeezeEnd - _squeezeStart) * t;
    transform()->setLocalScale(scale);
    if (_squeezeTime <= 0.0f) _squeezeDirection = false;
    if (_squeezeTime >= _squeezeMax) _squeezeDirection = true;
}

void CharacterAnimator::Walks(float walkSpeed, bool forceOn) {
    if (!_canWalk && !forceOn) return;
    CanIdle = false;
    // Speed counts only up to 5: at 5 or 6.5 the timer moves 1.5 per second, so a sweep of 0.18
    // takes 0.12 s and footsteps come about 0.24 s apart.
    const float step = std::min(walkSpeed, kWalkSpeedLimit) * TimeService::DeltaTime() * kWalkRate;
    _walkTime = std::clamp(_walkTime + (_walkDirection ? -step : step), 0.0f, _walkMax);
    SetRoll(_walkStart + (_walkEnd - _walkStart) * std::clamp(_walkTime / _walkMax, 0.0f, 1.0f));
    if (_walkTime <= 0.0f) _walkDirection = false;
    if (_walkTime < _walkMax) return;
    _walkDirection = true;
    if (!footstep) return;
    if (auto sound = AudioService::PlaySound(footstep, transform()->position()))
        sound->SetParameter("Surface", static_cast<float>(_currentFloorType));
}

void CharacterAnimator::StopWalks() {
    if (!_canWalk) return;
    // Only the angle is levelled; `_walkTime` is kept, so the next walk picks up the swing where
    // it stopped.
    SetRoll(0.0f);
    _canWalk = false;
    CanIdle = true;
}

void CharacterAnimator::StartWalks(int floorType) {
    _currentFloorType = floorType;
    _canWalk = true;
}

void CharacterAnimator::SetRoll(float roll) {
    transform()->setLocalEulerAngles({kSpriteTilt, transform()->eulerAngles().y, roll});
}

bool CharacterAnimator::GetDirection() {
    if (_flipSequence.IsActive()) _flipSequence.Kill(true);
    return _direction;
}

void CharacterAnimator::Flip(bool right, bool instant) {
    if (_direction == right) return;
    // Set before OnFlip is raised, so a listener that calls GetDirection gets the new side.
    _direction = right;
    OnFlip.Invoke();
    // The old turn must end first, or two tweens would write the x scale at once.
    if (_flipSequence.IsActive()) _flipSequence.Kill(true);
    const float facing = right ? -1.0f : 1.0f;
    if (instant) {
        glm::vec3 scale = transform()->localScale();
        scale.x = facing;
        transform()->setLocalScale(scale);
        return;
    }
    _flipSequence = engine::Tweens::ScaleLocalX(*transform(), facing, kFlipSeconds).SetLink(this);
}

}  // namespace game

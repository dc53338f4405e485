/*
 * Sets the painting's resting angle once at start from the saved condition, and plays the opening
 * as a tween sequence on request. The sequence is kept as a member so that a new swing can replace
 * it and disabling can finish it.
 */
#include "game/Interaction/PaintingSavable.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioService.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PaintingSavable)

namespace {

constexpr float kSwingSeconds = 1.0f;
constexpr float kDialSeconds = 0.6f;

}  // namespace

void PaintingSavable::Start() {
    // Without a check assigned the painting starts closed, at zero rotation.
    const bool moved = isMovedCheck && BoolService::CheckCondition(isMovedCheck->assetName());
    transform()->setLocalEulerAngles(moved ? glm::vec3(0.0f, yRotation, 0.0f) : glm::vec3(0.0f));
}

void PaintingSavable::SwingPainting() {
    _swingSequence.Kill();
    _swingSequence = engine::Tweens::CreateSequence();
    // With a dial the swing runs from 0.6 s to 1.6 s, without one from 0 to 1 s.
    const float swingStart = rotateLock ? kDialSeconds : 0.0f;
    if (rotateLock)
        _swingSequence.Insert(0.0f, engine::Tweens::RotateLocalBy(*rotateLock, {0.0f, 0.0f, -360.0f}, kDialSeconds)
                                        .SetEase(engine::Ease::InOutSine));
    _swingSequence.Insert(swingStart, engine::Tweens::RotateLocal(*transform(), {0.0f, yRotation, 0.0f}, kSwingSeconds)
                                          .SetEase(engine::Ease::InSine));
    AudioService::PlaySound(rotateLock ? "audio_safe_open" : "audio_painting_move");
}

void PaintingSavable::OnDisable() {
    // Completing rather than killing leaves the painting fully open, not stuck halfway.
    if (_swingSequence.IsActive()) _swingSequence.Complete();
}

}  // namespace game

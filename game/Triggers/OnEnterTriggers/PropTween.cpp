/*
 * Keeps one turn at a time in the tween the caller owns.
 */
#include "game/Triggers/OnEnterTriggers/PropTween.h"

#include "engine/tween/Tweens.h"

namespace game {

void PropTween::TurnTo(engine::Tween& running, engine::Transform* prop, const glm::vec3& degrees, float seconds,
                       engine::Ease ease) {
    // Comes before the prop check, so a call without a prop still stops the earlier turn.
    running.Kill();
    if (!prop) return;
    running = engine::Tweens::RotateLocal(*prop, degrees, seconds).SetEase(ease);
}

}  // namespace game

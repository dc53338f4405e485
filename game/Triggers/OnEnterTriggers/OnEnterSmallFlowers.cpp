/*
 * Runs a single height tween on the first child, down to 0.67 on entry and back to 1 on exit, with
 * the base class's _entered deciding whether an event starts a squeeze.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterSmallFlowers.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterSmallFlowers)

namespace {
constexpr float kSquashedY = 0.67f;
constexpr float kSqueezeSeconds = 0.4f;
}  // namespace

// A squeeze still running is finished first, so the flowers never stick half-way.
void OnEnterSmallFlowers::Squeeze(float yScale) {
    _squeezSequence.Complete();
    if (transform()->childCount() == 0) return;
    _squeezSequence = engine::Tweens::ScaleLocalY(*transform()->GetChild(0), yScale, kSqueezeSeconds)
                          .SetEase(engine::Ease::OutExpo);
}

bool OnEnterSmallFlowers::OnEnter() {
    // Tested before the base call, which sets _entered; in the other order the squash would never
    // start.
    if (!_entered) Squeeze(kSquashedY);
    OnEnterTrigger::OnEnter();
    return true;
}

void OnEnterSmallFlowers::OnExit() {
    // The base call clears _entered, so the test has to come first here too.
    if (_entered) Squeeze(1.0f);
    OnEnterTrigger::OnExit();
}

}  // namespace game

/*
 * Builds the whole swing as one timed sequence on each entry, half-swing by half-swing, and keeps
 * it so the next entry can stop it.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterNewtonsCradle.h"

#include <array>

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterNewtonsCradle)

namespace {
constexpr int kHalfSwings = 8;
constexpr float kHalfSwingSeconds = 0.5f;
constexpr float kSwingOutSeconds = 0.25f;
}  // namespace

// Even half-swings lift the left three balls, odd ones the right three, each time 5 degrees less.
void OnEnterNewtonsCradle::AppendHalfSwing(engine::Sequence& sequence, int index) {
    const bool left = index % 2 == 0;
    const std::array<engine::Transform*, 3> balls =
        left ? std::array<engine::Transform*, 3>{ball1, ball2, ball3} : std::array<engine::Transform*, 3>{ball3, ball4, ball5};
    // Left gives 40, 30, 20, 10 for indices 0, 2, 4, 6; right gives -35, -25, -15, -5 for 1, 3, 5,
    // 7, the sign swinging it the other way.
    const float degrees = left ? 40.0f - 5.0f * index : 5.0f * index - 40.0f;
    const float start = kHalfSwingSeconds * index;
    for (engine::Transform* ball : balls) {
        if (!ball) continue;
        sequence.Insert(start, engine::Tweens::RotateLocal(*ball, {degrees, 0.0f, 0.0f}, kSwingOutSeconds)
                                   .SetEase(engine::Ease::OutSine));
        // Each ball is back at rest after 0.5 s, just as the next half-swing begins; ball3 depends
        // on this, being in both groups.
        sequence.Insert(start + kSwingOutSeconds, engine::Tweens::RotateLocal(*ball, glm::vec3(0.0f), kSwingOutSeconds)
                                                      .SetEase(engine::Ease::InSine));
    }
}

bool OnEnterNewtonsCradle::OnEnter() {
    OnEnterTrigger::OnEnter();
    AudioService::PlaySound("audio_velt2_newtons_cradle");
    // Ends an earlier run first, so two sequences never turn the same balls.
    _swingSequence.Kill();
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    for (int i = 0; i < kHalfSwings; ++i) AppendHalfSwing(sequence, i);
    _swingSequence = sequence;
    return true;
}

}  // namespace game

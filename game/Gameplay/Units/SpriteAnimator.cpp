/*
 * Swaps a sprite in the middle of a two-part scale sequence: shrink, change the picture, spring
 * back. ChangeSprite builds the sequence and keeps it in _changeSequence, so that EndSequenceEarly
 * can finish it, either for a newer swap or when idleSqueeze reports a flip. The flip subscription
 * lasts from OnEnable to OnDisable.
 */
#include "game/Gameplay/Units/SpriteAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/Gameplay/Units/CharacterAnimator.h"

namespace game {
namespace {

constexpr float kHalfSwapSeconds = 0.12f;
constexpr float kSquash = 0.9f;
constexpr float kOvershoot = 3.0f;

}  // namespace

CASEBOOK_REGISTER_COMPONENT(SpriteAnimator)

void SpriteAnimator::Describe(engine::Fields<SpriteAnimator>& f) {
    f("spriteRenderer", &SpriteAnimator::spriteRenderer);
    f("idleSqueeze", &SpriteAnimator::idleSqueeze);
}

void SpriteAnimator::Awake() {
    // References set in the data win; the component lookup only fills empty ones, and every later
    // use still copes with null.
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (!idleSqueeze) idleSqueeze = GetComponent<CharacterAnimator>();
}

void SpriteAnimator::OnEnable() {
    if (idleSqueeze) idleSqueeze->OnFlip.Add(this, &SpriteAnimator::EndSequenceEarly);
}

void SpriteAnimator::OnDisable() {
    if (idleSqueeze) idleSqueeze->OnFlip.Remove(this, &SpriteAnimator::EndSequenceEarly);
}

void SpriteAnimator::SetSprite(const std::string& sprite) {
    if (spriteRenderer) spriteRenderer->sprite = sprite;
}

void SpriteAnimator::EndSequenceEarly() {
    if (_changeSequence.IsActive()) _changeSequence.Kill(true);
}

void SpriteAnimator::ChangeSprite(const std::string& sprite) {
    bool right = false;
    if (idleSqueeze) {
        idleSqueeze->CanIdle = false;
        right = idleSqueeze->GetDirection();
    }
    // The old swap must end before the new one starts, or both would scale the same transform.
    EndSequenceEarly();
    // Facing right is a negative x scale. Keeping the sign through both tweens stops the squash
    // from mirroring the sprite: right goes to -0.9 and then -1, left to 0.9 and then 1.
    const float facing = right ? -1.0f : 1.0f;
    engine::Transform& t = *transform();
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Append(engine::Tweens::ScaleLocal(t, glm::vec3(facing * kSquash, kSquash, kSquash), kHalfSwapSeconds)
                        .SetEase(engine::Ease::InBack, kOvershoot));
    // Captures the name by value, since the caller's string may be gone when this runs 0.12 s
    // later.
    sequence.AppendCallback([this, sprite] { SetSprite(sprite); });
    sequence.Append(engine::Tweens::ScaleLocal(t, glm::vec3(facing, 1.0f, 1.0f), kHalfSwapSeconds)
                        .SetEase(engine::Ease::OutBack, kOvershoot));
    sequence.OnComplete([this, sprite] {
        SetSprite(sprite);
        if (idleSqueeze) idleSqueeze->CanIdle = true;
    });
    sequence.SetLink(this);
    _changeSequence = sequence;
}

}  // namespace game

/*
 * Builds the burst as one sequence: pop from 0 to 0.3 s, hold until 0.4 s, shrink until 0.6 s,
 * with a spin laid over it from the start.
 */
#include "game/UI/Scripts/InvestigationMenu/InvestigateStarEffect.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InvestigateStarEffect)

namespace {
constexpr float kPopSeconds = 0.3f;
constexpr float kHoldSeconds = 0.1f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kSpinSeconds = 0.8f;
}  // namespace

void InvestigateStarEffect::Describe(engine::Fields<InvestigateStarEffect>& f) {
    f("starsParent", &InvestigateStarEffect::starsParent);
    f("starImages", &InvestigateStarEffect::starImages);
}

void InvestigateStarEffect::AnimateStars() {
    // Completes the old burst before the scales are reset, so its final values cannot overwrite
    // the new start.
    _starSequence.Kill(true);
    ResetStars();
    _starSequence = engine::Tweens::CreateSequence();
    _starSequence.SetUnscaled().SetLink(this);
    if (starsParent) _starSequence.Append(engine::Tweens::ScaleLocal(*starsParent, 1.0f, kPopSeconds));
    else _starSequence.AppendInterval(kPopSeconds);
    _starSequence.AppendInterval(kHoldSeconds);
    // This interval gives the joined shrink tweens below their common start, even when the list
    // holds no stars.
    _starSequence.AppendInterval(kShrinkSeconds);
    for (engine::Image* star : starImages) {
        if (!star) continue;
        engine::Transform& transform = *star->transform();
        _starSequence.Join(engine::Tweens::ScaleLocal(transform, 0.0f, kShrinkSeconds));
        // Inserted at 0 instead of joined; at 0.8 s the spin outlasts the shrinking, so a star is
        // still turning when it vanishes.
        _starSequence.Insert(0.0f, engine::Tweens::RotateLocalBy(transform, {0.0f, 0.0f, 360.0f}, kSpinSeconds)
                                       .SetEase(engine::Ease::Linear));
    }
}

void InvestigateStarEffect::ResetStars() {
    if (starsParent) starsParent->setLocalScale(glm::vec3(0.0f));
    for (engine::Image* star : starImages)
        if (star) star->transform()->setLocalScale(glm::vec3(1.0f));
}

void InvestigateStarEffect::OnDisable() { _starSequence.Kill(true); }

}  // namespace game

#include "game/UI/Scripts/InvestigationMenu/InvestigateStarEffect.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InvestigateStarEffect)

namespace {
constexpr float kPopSeconds = 0.3f;
constexpr float kHoldSeconds = 0.25f;
constexpr float kFadeSeconds = 0.35f;
constexpr float kTurnDegrees = 90.0f;
}  // namespace

void InvestigateStarEffect::Describe(engine::Fields<InvestigateStarEffect>& f) {
    f("stars", &InvestigateStarEffect::stars);
    f("canvasGroup", &InvestigateStarEffect::canvasGroup);
}

void InvestigateStarEffect::AnimateStars() {
    _burst.Kill();
    gameObject()->SetActive(true);
    if (canvasGroup) canvasGroup->setAlpha(1.0f);
    _burst = engine::Tweens::CreateSequence();
    _burst.SetUnscaled().SetLink(this);
    for (engine::RectTransform* star : stars) {
        if (!star) continue;
        star->setLocalScale(glm::vec3(0.0f));
        star->setLocalEulerAngles(glm::vec3(0.0f));
        _burst.Insert(0.0f, engine::UiTweens::Scale(*star, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack));
        _burst.Insert(0.0f, engine::UiTweens::RotateZ(*star, kTurnDegrees, kPopSeconds + kHoldSeconds + kFadeSeconds));
    }
    if (canvasGroup)
        _burst.Insert(kPopSeconds + kHoldSeconds, engine::UiTweens::Fade(*canvasGroup, 0.0f, kFadeSeconds));
}

void InvestigateStarEffect::OnDisable() { _burst.Kill(true); }

}  // namespace game

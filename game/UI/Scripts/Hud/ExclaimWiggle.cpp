/*
 * Builds one endless sequence at each enable, a rest followed by a punch rotation. The rest is
 * drawn while building, so a draw of 1.0 s gives a 2.5 s cycle that repeats unchanged until the
 * next enable.
 */
#include "game/UI/Scripts/Hud/ExclaimWiggle.h"

#include "engine/core/Random.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ExclaimWiggle)

void ExclaimWiggle::OnEnable() {
    if (!rectTransform) return;
    _wiggleTween = engine::Tweens::CreateSequence();
    _wiggleTween.SetUnscaled().SetLoops(-1).SetLink(this);
    _wiggleTween.AppendInterval(engine::Random::Range(kRestMinSeconds, kRestMaxSeconds));
    _wiggleTween.Append(engine::Tweens::PunchLocalRotation(*rectTransform, {0.0f, 0.0f, kSwingDegrees}, kSwingSeconds,
                                                           kSwingVibrato, kSwingElasticity));
}

void ExclaimWiggle::OnDisable() {
    _wiggleTween.Kill();
    // The kill can come in mid-swing, so the angle is zeroed afterwards.
    if (rectTransform) rectTransform->setLocalEulerAngles(glm::vec3(0.0f));
}

}  // namespace game

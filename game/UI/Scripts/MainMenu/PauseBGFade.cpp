/*
 * Shows and hides a background through one fade tween that On and Off share, with the blur
 * switched at once and not faded.
 */
#include "game/UI/Scripts/MainMenu/PauseBGFade.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/UiTweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PauseBGFade)

void PauseBGFade::Describe(engine::Fields<PauseBGFade>& f) {
    f("canvasGroup", &PauseBGFade::canvasGroup);
    f("blurImage", &PauseBGFade::blurImage);
    f("bgImage", &PauseBGFade::bgImage);
}

void PauseBGFade::On() {
    gameObject()->SetActive(true);
    if (blurImage) blurImage->setEnabled(true);
    FadeTo(1.0f);
}

void PauseBGFade::Off() {
    if (blurImage) blurImage->setEnabled(false);
    // Hiding waits for the fade to end. If On comes first, FadeTo kills this tween and the object
    // stays shown.
    FadeTo(0.0f, [this] { gameObject()->SetActive(false); });
}

void PauseBGFade::FadeTo(float alpha, std::function<void()> then) {
    _fadeTween.Kill();
    if (!canvasGroup) {
        // With no group to fade, the follow-up runs at once, so Off still hides the object.
        if (then) then();
        return;
    }
    _fadeTween = engine::UiTweens::Fade(*canvasGroup, alpha, kFadeSeconds);
    _fadeTween.SetUnscaled().SetLink(this);
    if (then) _fadeTween.OnComplete(std::move(then));
}

}  // namespace game

/*
 * Moves a canvas group's alpha through three phases, one step per Update. The wait and fadingOut
 * flags choose the phase, wait taking precedence, and each phase sets the flags for the next.
 */
#include "game/UI/Scripts/Misc/FadeInOutQuestionMark.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Utility/TimeService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(FadeInOutQuestionMark)

void FadeInOutQuestionMark::Describe(engine::Fields<FadeInOutQuestionMark>& f) {
    f("canvasGroup", &FadeInOutQuestionMark::canvasGroup);
    f("fadingOut", &FadeInOutQuestionMark::fadingOut);
    f("wait", &FadeInOutQuestionMark::wait);
}

void FadeInOutQuestionMark::Update() {
    if (!canvasGroup) return;
    const float dt = TimeService::DeltaTime();
    if (wait)
        Rest(dt);
    else if (fadingOut)
        FadeOut(dt);
    else
        FadeIn(dt);
}

void FadeInOutQuestionMark::Rest(float dt) {
    _waitCapacitor += dt;
    // FadeOut has already cleared fadingOut, so fading in comes next.
    if (_waitCapacitor >= kRestSeconds) wait = false;
}

void FadeInOutQuestionMark::FadeOut(float dt) {
    // A full fade takes 1 / 0.8 = 1.25 seconds, so a cycle lasts about 3.5 with the rest.
    canvasGroup->setAlpha(canvasGroup->alpha() - kAlphaPerSecond * dt);
    if (canvasGroup->alpha() > 0.0f) return;
    // Reset so each rest lasts its full time.
    _waitCapacitor = 0.0f;
    fadingOut = false;
    wait = true;
}

void FadeInOutQuestionMark::FadeIn(float dt) {
    canvasGroup->setAlpha(canvasGroup->alpha() + kAlphaPerSecond * dt);
    if (canvasGroup->alpha() >= 1.0f) fadingOut = true;
}

}  // namespace game

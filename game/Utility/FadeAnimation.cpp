/*
 * Runs the screen fade and the loading picture as two separate tween sequences. Play replaces the
 * fade sequence and raises the canvas to the order asked for; the sequence's completion puts the
 * canvas back behind everything. CancelFade and OnDisable end sequences early.
 */
#include "game/Utility/FadeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(FadeAnimation)

engine::Ref<FadeAnimation> FadeAnimation::Instance;

void FadeAnimation::Awake() { ClaimInstance(Instance, this); }

void FadeAnimation::OnDisable() {
    _fadeSequence.Kill(true);
    _loadSequence.Kill(true);
}

void FadeAnimation::Play(float start, float hold, float end, int sortingOrder, bool white, bool forcePlay,
                         bool resetColorAlpha) {
    if (!_fadeSequence.IsNone()) {
        // Without forcePlay, a request made during a running fade is dropped whole: neither the
        // tint nor the sorting order changes.
        if (_fadeSequence.IsActive() && _fadeSequence.IsPlaying() && !forcePlay) return;
        _fadeSequence.Kill(false);
    }
    if (canvas) canvas->sortingOrder = sortingOrder;
    _fadeSequence = engine::Tweens::CreateSequence();
    _fadeSequence.SetUnscaled();
    if (!image) return;

    const float tint = white ? 1.0f : kDarkTint;
    // Changes the tint but keeps the present alpha, so a call with start 0 goes on from however
    // covered the screen already is.
    image->setColor({tint, tint, tint, image->alpha()});
    if (start > 0.0f) {
        if (resetColorAlpha) image->setColor({tint, tint, tint, 0.0f});
        _fadeSequence.Append(engine::UiTweens::Color(*image, {tint, tint, tint, 1.0f}, start));
    }
    // Returning here also leaves out the completion callback, so the canvas keeps its raised
    // order.
    if (hold == -1.0f) return;  // the screen stays covered until the next fade
    _fadeSequence.AppendInterval(hold);
    // With start 0.5, hold 1 and end 0.5 the screen is covered at 0.5, starts to clear at 1.5 and
    // is clear at 2.
    _fadeSequence.Append(engine::UiTweens::Color(*image, {tint, tint, tint, 0.0f}, end));
    engine::Canvas* fadeCanvas = canvas;
    _fadeSequence.OnComplete([fadeCanvas] {
        if (fadeCanvas) fadeCanvas->sortingOrder = kBehindEverything;
    });
}

void FadeAnimation::CancelFade() {
    _fadeSequence.Kill(true);
    if (image) image->setColor(engine::Color::Clear());
}

void FadeAnimation::ShowLoadAnimation(bool showDuckFact) {
    if (loadImage) {
        loadImage->setAlpha(1.0f);
        loadImage->gameObject()->SetActive(true);
        _loadSequence = engine::Tweens::CreateSequence();
        _loadSequence.SetUnscaled();
        _loadSequence.Append(engine::UiTweens::Fade(*loadImage, 1.0f, 0.2f));
        _loadSequence.AppendInterval(0.5f);
    }
    if (showDuckFact && DuckFact) DuckFact->SetActive(true);
}

void FadeAnimation::HideLoadAnimation() {
    // Ended before the alpha is set to 0, because the sequence drives that same alpha towards 1.
    _loadSequence.Kill(true);
    if (loadImage) {
        loadImage->setAlpha(0.0f);
        loadImage->gameObject()->SetActive(false);
    }
    if (DuckFact) DuckFact->SetActive(false);
}

}  // namespace game

/*
 * Drives one image's alpha through a single sequence that Fade rebuilds on each call and
 * CancelFade cuts short. The flag _enabled spans the whole effect, and Update reads it to hold the
 * layer's place.
 */
#include "game/Dialogue/DialogueCutsceneBackground.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DialogueCutsceneBackground)

void DialogueCutsceneBackground::Describe(engine::Fields<DialogueCutsceneBackground>& f) {
    f("bg", &DialogueCutsceneBackground::bg);
}

void DialogueCutsceneBackground::Fade(float start, float hold, float end) {
    transform()->SetAsFirstSibling();
    _enabled = true;
    _fadeSequnece.Kill();
    _fadeSequnece = engine::Tweens::CreateSequence();
    _fadeSequnece.SetUnscaled().SetLink(this);
    // Without an image, an interval of equal length keeps the timing and the closing callback.
    if (bg) _fadeSequnece.Append(engine::UiTweens::Fade(*bg, 1.0f, start));
    else _fadeSequnece.AppendInterval(start);
    // Leaves before the closing callback is added, so _enabled stays true.
    if (hold < 0.0f) return;
    _fadeSequnece.AppendInterval(hold);
    if (bg) _fadeSequnece.Append(engine::UiTweens::Fade(*bg, 0.0f, end));
    else _fadeSequnece.AppendInterval(end);
    _fadeSequnece.AppendCallback([this] { _enabled = false; });
}

void DialogueCutsceneBackground::CancelFade() {
    _fadeSequnece.Kill();
    // The start colour has alpha 0, so the layer vanishes from any stage of the fade.
    if (bg) bg->setColor(_startColor);
    _enabled = false;
}

void DialogueCutsceneBackground::Update() {
    if (_enabled) transform()->SetAsFirstSibling();
}

void DialogueCutsceneBackground::OnDisable() { CancelFade(); }

}  // namespace game

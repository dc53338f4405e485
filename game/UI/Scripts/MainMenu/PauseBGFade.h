#pragma once
// PauseBGFade: the dimmed background behind every menu the menu service opens. On shows its
// object and fades the group in over 0.6 s; Off fades it out over 0.6 s and then hides the
// object. Both run on real time, so they play while the game is paused; a new call stops the
// fade still running where it stands and starts from there.
#include <functional>

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

class PauseBGFade : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.6f;

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Image* blurImage = nullptr;
    /// The dark picture; the menu service sets its colour (SetBGFade).
    engine::Image* bgImage = nullptr;

    static void Describe(engine::Fields<PauseBGFade>& f);

    void On();
    void Off();

private:
    void FadeTo(float alpha, std::function<void()> then = {});

    engine::Tween _fadeTween;
};

}  // namespace game

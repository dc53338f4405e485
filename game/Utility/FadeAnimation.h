#pragma once
// FadeAnimation: the full-screen fade that frames every area change, door and skip, and the
// loading overlay with its tip panel. Its sequences run on unscaled time, so they play while the
// game is paused. After a completed fade its canvas sits behind everything (sorting order -9000).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace game {

class FadeAnimation : public engine::Behaviour {
public:
    static engine::Ref<FadeAnimation> Instance;
    static constexpr float kDarkTint = 0.118f;
    static constexpr int kBehindEverything = -9000;

    engine::Image* image = nullptr;
    engine::Image* loadImage = nullptr;
    engine::Sequence _fadeSequence;
    engine::Sequence _loadSequence;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* DuckFact = nullptr;

    static void Describe(engine::Fields<FadeAnimation>& f) {
        f("image", &FadeAnimation::image);
        f("loadImage", &FadeAnimation::loadImage);
        f("canvas", &FadeAnimation::canvas);
        f("DuckFact", &FadeAnimation::DuckFact);
    }

    void Awake() override;
    void OnDisable() override;

    /// One fade: to the tint over `start` (when above 0), then, unless `hold` is -1, a pause of
    /// `hold` and back to clear over `end`.
    void Play(float start, float hold, float end, int sortingOrder, bool white, bool forcePlay, bool resetColorAlpha);
    void CancelFade();
    void ShowLoadAnimation(bool showDuckFact);
    void HideLoadAnimation();
};

}  // namespace game

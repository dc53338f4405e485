#pragma once
// DialogueCutsceneBackground: the dark layer a scripted fade lays behind the cutscene box. Fade
// brings it to opaque, holds, and takes it away again; a negative hold leaves it opaque until
// CancelFade. While a fade is on, the layer keeps itself first among its siblings, behind
// everything else on the dialogue canvas. Runs on unscaled time.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
}

namespace game {

class DialogueCutsceneBackground : public engine::Behaviour {
public:
    engine::Image* bg = nullptr;

    static void Describe(engine::Fields<DialogueCutsceneBackground>& f);

    void Fade(float start, float hold, float end);
    void CancelFade();
    bool IsFading() const { return _enabled; }

    void Update() override;
    void OnDisable() override;

private:
    engine::Color _startColor{36 / 255.0f, 36 / 255.0f, 36 / 255.0f, 0.0f};
    engine::Sequence _fadeSequnece;
    bool _enabled = false;
};

}  // namespace game

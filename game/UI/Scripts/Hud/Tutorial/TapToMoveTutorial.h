#pragma once
// TapToMoveTutorial: the pulsing marker that tells a new player to tap the ground. It waits,
// hidden, for the first tutorial overlay to close, then fades in after 1.25 s and pulses (on game
// time) until the first tap in the world, which removes it for good.
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/InputSystemPlus/Base/GameplayInput.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class TapToMoveTutorial : public GameplayInput {
public:
    engine::CanvasGroup* canvasGroup = nullptr;

    static void Describe(engine::Fields<TapToMoveTutorial>& f);

    void OnEnable() override;
    void OnDisable() override;
    void Mouse0Down() override;

    bool IsShowing() const { return _showing; }

private:
    void StartAnimating();

    engine::Sequence _waitSequence;
    engine::Sequence _animateSequence;
    bool _showing = false;
};

}  // namespace game

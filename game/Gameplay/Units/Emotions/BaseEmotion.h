#pragma once
// BaseEmotion: one pop-up over a unit (happy notes, an angry puff, a sad drop). ShowEmotion
// plays its show animation on real time, so a pop-up also plays while the game is paused;
// Cancel completes and kills the animation, leaving the pop-up in its end state.
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

namespace game {

class BaseEmotion : public engine::Behaviour {
public:
    virtual void ShowEmotion() {}
    void Cancel();

protected:
    /// Completes and kills the running show animation and makes a new, unscaled one current.
    engine::Sequence RestartShowSequence();
    static void Show(engine::SpriteRenderer* image, bool shown);

    engine::Sequence _showSequence;
};

}  // namespace game

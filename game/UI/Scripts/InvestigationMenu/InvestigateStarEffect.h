#pragma once
// InvestigateStarEffect: the star burst that marks a find. AnimateStars pops every star out from
// nothing to its authored place and size, turning, then fades them away, on real time so it plays
// while the game is paused behind a menu. A new burst restarts one still running.
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class InvestigateStarEffect : public engine::Behaviour {
public:
    std::vector<engine::RectTransform*> stars;
    engine::CanvasGroup* canvasGroup = nullptr;

    static void Describe(engine::Fields<InvestigateStarEffect>& f);

    void AnimateStars();
    void OnDisable() override;

private:
    engine::Sequence _burst;
};

}  // namespace game

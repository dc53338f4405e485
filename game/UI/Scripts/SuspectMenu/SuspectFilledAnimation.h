#pragma once
// SuspectFilledAnimation: the tick or cross that rises over a name slot when a name is judged.
// It starts at the slot's middle, shows over 0.2 s while rising 30 units over 0.8 s, and fades
// out again over 0.5 s from 0.2 s on, all on real time. A new mark, or hiding the slot, finishes
// a running one at once.
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class SuspectFilledAnimation : public engine::Behaviour {
public:
    engine::RectTransform* rectTransform = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;

    static void Describe(engine::Fields<SuspectFilledAnimation>& f);

    void Animate();
    void OnDisable() override;

private:
    engine::Sequence _sequence;
};

}  // namespace game

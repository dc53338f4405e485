#pragma once
// ExclaimWiggle: the wiggle of an attention marker. While enabled it rests a moment (drawn once,
// between 0.8 and 1.3 s), then swings about its z axis, over and over, on real time; disabled it
// stops and stands straight again.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
}

namespace game {

class ExclaimWiggle : public engine::Behaviour {
public:
    static constexpr float kRestMinSeconds = 0.8f;
    static constexpr float kRestMaxSeconds = 1.3f;
    static constexpr float kSwingDegrees = 32.0f;
    static constexpr float kSwingSeconds = 1.5f;
    static constexpr float kSwingVibrato = 5.0f;
    static constexpr float kSwingElasticity = 1.0f;

    engine::RectTransform* rectTransform = nullptr;

    static void Describe(engine::Fields<ExclaimWiggle>& f) { f("rectTransform", &ExclaimWiggle::rectTransform); }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence _wiggleTween;
};

}  // namespace game

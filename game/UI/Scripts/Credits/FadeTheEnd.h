#pragma once
// FadeTheEnd: the end card. It fades in over 2.5 s, holds 2.5 s and fades out over 1 s, on real
// time; disabling it stops the fade where it stands.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class FadeTheEnd : public engine::Behaviour {
public:
    engine::CanvasGroup* canvasGroup = nullptr;

    static void Describe(engine::Fields<FadeTheEnd>& f) { f("canvasGroup", &FadeTheEnd::canvasGroup); }

    void Start() override;
    void OnDisable() override;

private:
    engine::Sequence _sequence;
};

}  // namespace game

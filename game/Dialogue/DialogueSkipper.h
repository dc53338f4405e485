#pragma once
// DialogueSkipper: the skip bar of a dialogue box. Above half full it is opaque; below, it fades
// in along sin(v * pi).
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

class DialogueSkipper : public engine::Behaviour {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Image* fillBar = nullptr;

    static void Describe(engine::Fields<DialogueSkipper>& f) {
        f("canvasGroup", &DialogueSkipper::canvasGroup);
        f("fillBar", &DialogueSkipper::fillBar);
    }

    void SetValue(float v);
    void TurnOff();
};

}  // namespace game

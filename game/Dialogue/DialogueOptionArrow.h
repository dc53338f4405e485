#pragma once
// DialogueOptionArrow: the arrow beside the option under the pointer.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

class DialogueOptionArrow : public engine::Behaviour {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Image* shadowImage = nullptr;
    engine::Image* image = nullptr;

    static void Describe(engine::Fields<DialogueOptionArrow>& f) {
        f("canvasGroup", &DialogueOptionArrow::canvasGroup);
        f("shadowImage", &DialogueOptionArrow::shadowImage);
        f("image", &DialogueOptionArrow::image);
    }

    /// Opaque; the arrow stays where the scene put it.
    void Show(float y);
    void Hide();
};

}  // namespace game

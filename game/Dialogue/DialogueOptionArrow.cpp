/*
 * Shows and hides the arrow through its canvas group's alpha alone, leaving the object's active
 * state untouched.
 */
#include "game/Dialogue/DialogueOptionArrow.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DialogueOptionArrow)

void DialogueOptionArrow::Show(float) {
    if (canvasGroup) canvasGroup->setAlpha(1.0f);
}

void DialogueOptionArrow::Hide() {
    if (canvasGroup) canvasGroup->setAlpha(0.0f);
}

}  // namespace game

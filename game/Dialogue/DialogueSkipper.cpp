/*
 * Drives the fill and opacity of a skip bar from one progress value, where 0 is empty and 1 is
 * full.
 */
#include "game/Dialogue/DialogueSkipper.h"

#include <cmath>
#include <numbers>

#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DialogueSkipper)

void DialogueSkipper::SetValue(float v) {
    if (fillBar) fillBar->setFillAmount(v);
    // The sine reaches 1 at 0.5 and would fall again beyond it, hence the switch to a constant. At
    // 0.25 the alpha is about 0.71.
    if (canvasGroup) canvasGroup->setAlpha(v > 0.5f ? 1.0f : std::sin(v * std::numbers::pi_v<float>));
}

void DialogueSkipper::TurnOff() {
    if (canvasGroup) canvasGroup->setAlpha(0.0f);
    if (fillBar) fillBar->setFillAmount(0.0f);
}

}  // namespace game

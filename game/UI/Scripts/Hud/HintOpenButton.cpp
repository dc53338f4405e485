/*
 * Places the hint button and turns a pointer press or the Hint input into a call to the menu
 * service. Press and HintDown both ask IsInMenu first; ShowHint does not, so other callers have to
 * check for themselves.
 */
#include "game/UI/Scripts/Hud/HintOpenButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Scripts/Hud/HudElement.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(HintOpenButton)

void HintOpenButton::Describe(engine::Fields<HintOpenButton>& f) {
    f.Inherit<HudTouchButton>();
    f("prompt", &HintOpenButton::prompt);
    f("hudElement", &HintOpenButton::hudElement);
    f("rectTransform", &HintOpenButton::rectTransform);
    f("iconTransform", &HintOpenButton::iconTransform);
}

void HintOpenButton::Start() {
    if (iconTransform) iconTransform->setAnchoredPosition({0.0f, 0.0f});
    // Anchor and pivot share the corner (1, 1), so the shown place (-190, -30) is 190 units left
    // of it and 30 below, and the hidden x of 545 lies beyond the right edge.
    TakeHudPlace({kCorner, kScale, kHidePosition, kShowPosition}, prompt, rectTransform, hudElement);
}

void HintOpenButton::HintDown() {
    HudTouchButton::HintDown();
    if (!MenuService::IsInMenu()) ShowHint();
}

void HintOpenButton::Press() {
    if (!MenuService::IsInMenu()) ShowHint();
}

// The same opening as the menu service's: the book, its sound and the in-menu state.
void HintOpenButton::ShowHint() { MenuService::OpenHintMenu(); }

}  // namespace game

/*
 * Wires the button to two calls: Start hands the four constants, the prompt and the HUD pieces to
 * TakeHudPlace, and Press calls MenuService::CheckToPause, so the choice between opening and
 * closing lies there, not here.
 */
#include "game/UI/Scripts/Hud/PauseOpenButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Scripts/Hud/HudElement.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PauseOpenButton)

void PauseOpenButton::Describe(engine::Fields<PauseOpenButton>& f) {
    f.Inherit<HudTouchButton>();
    f("prompt", &PauseOpenButton::prompt);
    f("hudElement", &PauseOpenButton::hudElement);
    f("rectTransform", &PauseOpenButton::rectTransform);
}

void PauseOpenButton::Start() {
    TakeHudPlace({kCorner, kScale, kHidePosition, kShowPosition}, prompt, rectTransform, hudElement);
}

void PauseOpenButton::Press() { MenuService::CheckToPause(); }

}  // namespace game

/*
 * Slides a HUD piece between two anchored positions when OnHideHUD fires. The service subscribed
 * to is kept in _listenedTo, so OnDisable unsubscribes from that same one even if Instance has
 * changed since.
 */
#include "game/UI/Scripts/Hud/HudElement.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/Dialogue/DialogueService.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(HudElement)

void HudElement::Describe(engine::Fields<HudElement>& f) {
    f("rectTransform", &HudElement::rectTransform);
    f("hidePosition", &HudElement::hidePosition);
    f("showPosition", &HudElement::showPosition);
    f("_time", &HudElement::_time);
    f("HideInDialogue", &HudElement::HideInDialogue);
}

void HudElement::OnEnable() {
    _listenedTo = MenuService::Instance;
    if (_listenedTo) _listenedTo->OnHideHUD.Add(this, &HudElement::Hiding);
    // A hide sent before this piece was enabled went unheard, so its hidden place is taken
    // directly.
    if (MenuService::IsInMenu() && rectTransform) rectTransform->setAnchoredPosition(hidePosition);
}

void HudElement::OnDisable() {
    if (_listenedTo) _listenedTo->OnHideHUD.Remove(this, &HudElement::Hiding);
    _listenedTo.reset();
}

bool HudElement::Ignores(bool hide) const {
    if (!hide && (MenuService::CutsceneForceNoMenu || InstanceService::IsMainMenu())) return true;
    return DialogueService::InDialogue && !HideInDialogue;
}

void HudElement::Hiding(bool hide) {
    if (!rectTransform || Ignores(hide)) return;
    // The old slide is stopped so that two tweens do not pull at one position. The new one starts
    // from wherever the piece is and still takes the full _time.
    _hideSequence.Kill();
    _hideSequence = engine::UiTweens::AnchorPos(*rectTransform, hide ? hidePosition : showPosition, _time)
                        .SetUnscaled();
}

}  // namespace game

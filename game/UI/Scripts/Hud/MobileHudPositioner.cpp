/*
 * Writes newAnchorPosition into the anchored position of rectTransform once, in Start; both are
 * described fields, and with no rectTransform set the component does nothing.
 */
#include "game/UI/Scripts/Hud/MobileHudPositioner.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MobileHudPositioner)

void MobileHudPositioner::Describe(engine::Fields<MobileHudPositioner>& f) {
    f("rectTransform", &MobileHudPositioner::rectTransform);
    f("newAnchorPosition", &MobileHudPositioner::newAnchorPosition);
}

void MobileHudPositioner::Start() {
    if (rectTransform) rectTransform->setAnchoredPosition(newAnchorPosition);
}

}  // namespace game

/*
 * Moves the face between height 0 when pressed and bottomHeight when released, toggling the shadow
 * to match. StateButton's hooks run first, and a part left unset is skipped.
 */
#include "game/InputSystemPlus/UI/Buttons/PressDownButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PressDownButton)

void PressDownButton::OnButtonDown() {
    StateButton::OnButtonDown();
    if (bottomShadow) bottomShadow->setEnabled(false);
    if (topImage) topImage->setAnchoredPosition({0.0f, 0.0f});
}

void PressDownButton::OnButtonUp() {
    StateButton::OnButtonUp();
    if (bottomShadow) bottomShadow->setEnabled(true);
    if (topImage) topImage->setAnchoredPosition({0.0f, bottomHeight});
}

}  // namespace game

/*
 * Switches between masking the image and showing the text, depending on whether the content's
 * vertical position is above 17; at exactly 17 the text still shows.
 */
#include "game/InputSystemPlus/UI/Menus/MaskOnContentHeight.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MaskOnContentHeight)

void MaskOnContentHeight::Update() {
    if (!content) return;
    const bool scrolled = content->anchoredPosition().y > 17.0f;
    if (image) image->setMaskable(scrolled);
    if (text) text->setEnabled(!scrolled);
}

}  // namespace game

/*
 * Shows a press by moving the face image and switching the shadow object, after BaseButton has
 * done its own handling.
 */
#include "game/Dialogue/DialogueChunkyButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DialogueChunkyButton)

void DialogueChunkyButton::Describe(engine::Fields<DialogueChunkyButton>& f) {
    f.Inherit<BaseButton>();
    f("topImage", &DialogueChunkyButton::topImage);
    f("bottomShadow", &DialogueChunkyButton::bottomShadow);
}

void DialogueChunkyButton::OnButtonDown() {
    BaseButton::OnButtonDown();
    if (bottomShadow) bottomShadow->gameObject()->SetActive(false);
    // Both coordinates are written, here and on release, so the face belongs at x 0; another
    // authored x is lost at the first press.
    if (topImage && topImage->rectTransform()) topImage->rectTransform()->setAnchoredPosition({0.0f, 0.0f});
}

// The face goes back up by the shadow's depth, standing on it again.
void DialogueChunkyButton::OnButtonUp() {
    BaseButton::OnButtonUp();
    if (bottomShadow) bottomShadow->gameObject()->SetActive(true);
    // A shadow at y -12 gives depth -12, so the face is raised to y 12. Without a shadow it stays
    // at 0.
    const float depth = bottomShadow && bottomShadow->rectTransform() ? bottomShadow->rectTransform()->anchoredPosition().y : 0.0f;
    if (topImage && topImage->rectTransform()) topImage->rectTransform()->setAnchoredPosition({0.0f, -depth});
}

}  // namespace game

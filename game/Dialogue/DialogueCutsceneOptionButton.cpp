/*
 * Adds text colour, a text slide and a press scale on top of the base button's handling of the
 * same events. Slide and scale each have their own tween, killed before a new one starts, so a
 * quick change of direction never leaves two tweens pulling at one value. Setup and OnDisable
 * bring the row back to rest for its next use.
 */
#include "game/Dialogue/DialogueCutsceneOptionButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DialogueCutsceneOptionButton)

void DialogueCutsceneOptionButton::Describe(engine::Fields<DialogueCutsceneOptionButton>& f) {
    f.Inherit<DialogueOptionButton>();
}

void DialogueCutsceneOptionButton::Setup(const DialogueSectionEndOption& option, const engine::Color& light,
                                         const engine::Color& dark) {
    DialogueOptionButton::Setup(option, light, dark);
    if (text) text->setColor(textBlack);
    // Practically instant: it puts the text back at x 0 if the last use left it slid out.
    SlideText(0.0f, 0.01f);
    _scaleSequence.Kill();
    // A row last seen while pressed may still be below full size.
    transform()->setLocalScale(glm::vec3(1.0f));
}

void DialogueCutsceneOptionButton::OnPointerEntered() {
    if (text) text->setColor(textWhite);
    SlideText(11.0f, 0.2f);
    DialogueOptionButton::OnPointerEntered();
}

void DialogueCutsceneOptionButton::OnPointerExited() {
    DialogueOptionButton::OnPointerExited();
    if (text) text->setColor(textBlack);
    SlideText(0.0f, 0.2f);
}

void DialogueCutsceneOptionButton::OnButtonDown() {
    DialogueOptionButton::OnButtonDown();
    ScaleTo(0.97f);
}

void DialogueCutsceneOptionButton::OnButtonUp() {
    DialogueOptionButton::OnButtonUp();
    ScaleTo(1.0f);
}

void DialogueCutsceneOptionButton::OnDisable() {
    DialogueOptionButton::OnDisable();
    _moveSequence.Kill();
    _scaleSequence.Kill();
    if (text) text->setColor(textBlack);
}

void DialogueCutsceneOptionButton::SlideText(float x, float duration) {
    _moveSequence.Kill();
    engine::RectTransform* rect = text ? text->rectTransform() : nullptr;
    if (rect) _moveSequence = engine::UiTweens::AnchorPosX(*rect, x, duration).SetUnscaled();
}

void DialogueCutsceneOptionButton::ScaleTo(float scale) {
    _scaleSequence.Kill();
    // OutBack runs past its target before settling, so a release swings above 1.0 and comes back.
    _scaleSequence = engine::Tweens::ScaleLocal(*transform(), scale, 0.23f).SetEase(engine::Ease::OutBack, 5.0f).SetUnscaled();
}

}  // namespace game

/*
 * Switches an option row between its resting look and its look under the pointer. Text colour,
 * text position, backing and arrow change together. Setup leaves the row at rest, and the pointer
 * handlers run the base button's handling before they change the look. Slides share one tween
 * handle, so a new slide takes over from one still running.
 */
#include "game/Dialogue/DialogueSpeechOptionButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTweens.h"
#include "game/Dialogue/DialogueOptionArrow.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DialogueSpeechOptionButton)

void DialogueSpeechOptionButton::Describe(engine::Fields<DialogueSpeechOptionButton>& f) {
    f.Inherit<DialogueOptionButton>();
    f("arrow", &DialogueSpeechOptionButton::arrow);
}

void DialogueSpeechOptionButton::Setup(const DialogueSectionEndOption& option, const engine::Color& light,
                                       const engine::Color& dark) {
    DialogueOptionButton::Setup(option, light, dark);
    // Both text colours are fixed here, so `light` and `dark` act on the row only through the base
    // Setup.
    notSelected = {51 / 255.0f, 62 / 255.0f, 16 / 255.0f, 1.0f};
    selected = engine::Color::White();
    if (arrow) arrow->Hide();
    ShowBacking(false);
    if (!text) return;
    text->setColor(notSelected);
    // A slide left over from earlier use would keep moving the text after the reset to 0, so it is
    // killed first.
    _enterTween.Kill();
    if (engine::RectTransform* rect = text->rectTransform()) rect->setAnchoredPositionX(0.0f);
}

void DialogueSpeechOptionButton::OnPointerEntered() {
    DialogueOptionButton::OnPointerEntered();
    if (text) text->setColor(selected);
    SlideText(25.0f);
    ShowBacking(true);
    if (arrow) arrow->Show(0.0f);
}

void DialogueSpeechOptionButton::OnPointerExited() {
    DialogueOptionButton::OnPointerExited();
    if (text) text->setColor(notSelected);
    SlideText(0.0f);
    ShowBacking(false);
    if (arrow) arrow->Hide();
}

void DialogueSpeechOptionButton::SlideText(float x) {
    _enterTween.Kill();
    engine::RectTransform* rect = text ? text->rectTransform() : nullptr;
    if (rect) _enterTween = engine::UiTweens::AnchorPosX(*rect, x, 0.3f);
}

// The row under the pointer stands on the speaker's colour, so its white text reads.
void DialogueSpeechOptionButton::ShowBacking(bool shown) {
    if (!image) return;
    // Hiding keeps the colour's red, green and blue and sets alpha to 0.
    image->setColor(shown ? color : engine::Color{color.r, color.g, color.b, 0.0f});
}

}  // namespace game

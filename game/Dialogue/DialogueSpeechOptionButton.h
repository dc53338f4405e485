#pragma once
// DialogueSpeechOptionButton: an option row of the speech bubble. Under the pointer its text
// turns white and slides right while the arrow shows; its backing takes the speaker's colour.
#include "engine/data/Fields.h"
#include "game/Dialogue/DialogueOptionButton.h"

namespace engine {
class Image;
}

namespace game {

class DialogueOptionArrow;

class DialogueSpeechOptionButton : public DialogueOptionButton {
public:
    DialogueOptionArrow* arrow = nullptr;
    engine::Color selected = engine::Color::White();
    engine::Color notSelected = engine::Color::White();

    static void Describe(engine::Fields<DialogueSpeechOptionButton>& f);

    void Setup(const DialogueSectionEndOption& option, const engine::Color& light, const engine::Color& dark) override;
    void OnPointerEntered() override;
    void OnPointerExited() override;

private:
    void SlideText(float x);
    void ShowBacking(bool shown);
};

}  // namespace game

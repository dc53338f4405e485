#pragma once
// DialogueSpeechOptionMenu: the speech bubble's option list. Its backing, 60 units per option
// and 60 more, slides down from `startTop` to `endTop` in 0.4 s; input waits for the slide. A
// choice slides the backing back up while the buttons stop listening.
#include "engine/data/Fields.h"
#include "game/Dialogue/DialogueOptionMenu.h"

namespace game {

class DialogueSpeechOptionMenu : public DialogueOptionMenu {
public:
    engine::RectTransform* shadowTop = nullptr;
    float startTop = 788.5f;
    float endTop = 387.5f;

    static void Describe(engine::Fields<DialogueSpeechOptionMenu>& f);

    void OnEnable() override;
    void Setup(const std::vector<DialogueSectionEndOption>& options, const DialogueCharacter* character) override;
    engine::Sequence AnimateChoice(DialogueOptionButton* button) override;

private:
    engine::Tween _slide;
};

}  // namespace game

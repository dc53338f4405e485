#pragma once
// DialogueCutsceneOptionButton: an option row of the cutscene box. Under the pointer its text
// turns white and slides right; pressed, the row sinks to 0.97 and springs back on release. Its
// pointer and press animations run on unscaled time.
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Dialogue/DialogueOptionButton.h"

namespace game {

class DialogueCutsceneOptionButton : public DialogueOptionButton {
public:
    static void Describe(engine::Fields<DialogueCutsceneOptionButton>& f);

    void Setup(const DialogueSectionEndOption& option, const engine::Color& light, const engine::Color& dark) override;
    void OnPointerEntered() override;
    void OnPointerExited() override;
    void OnButtonDown() override;
    void OnButtonUp() override;
    void OnDisable() override;

private:
    void SlideText(float x, float duration);
    void ScaleTo(float scale);

    engine::Tween _moveSequence;
    engine::Tween _scaleSequence;
};

}  // namespace game

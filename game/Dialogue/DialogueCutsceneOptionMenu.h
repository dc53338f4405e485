#pragma once
// DialogueCutsceneOptionMenu: the cutscene box's option list. It slides up from y -600 to 39 in
// 0.4 s, taking input only once it stands; a choice fades the other rows out at once and the
// chosen one a little later and slower, on game time.
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Dialogue/DialogueOptionMenu.h"

namespace game {

class DialogueCutsceneOptionMenu : public DialogueOptionMenu {
public:
    static constexpr float kStartY = -600.0f;
    static constexpr float kShownY = 39.0f;

    static void Describe(engine::Fields<DialogueCutsceneOptionMenu>& f);

    void OnEnable() override;
    void Setup(const std::vector<DialogueSectionEndOption>& options, const DialogueCharacter* character) override;
    engine::Sequence AnimateChoice(DialogueOptionButton* button) override;

private:
    engine::Tween _slide;
};

}  // namespace game

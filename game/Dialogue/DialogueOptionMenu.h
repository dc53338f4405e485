#pragma once
// DialogueOptionMenu: the list of a section's final options, one button per option from the
// scene's fixed `buttonsToSetup` (top to bottom; a section offers at most that many). A press
// plays the click, stops the menu's input and animates the choice; when the animation ends
// every button is put away and OnOptionSelected is raised with the pressed row, which is the
// option's position among the final options.
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/Dialogue/DialogueSectionEndOption.h"
#include "game/InputSystemPlus/UI/Menus/VerticalListMenu.h"

namespace engine {
class RectTransform;
}

namespace game {

class DialogueCharacter;
class DialogueOptionButton;

class DialogueOptionMenu : public VerticalListMenu {
public:
    static constexpr const char* kClick = "audio_ui_general_click";

    engine::Event<int> OnOptionSelected;
    std::vector<DialogueOptionButton*> buttonsToSetup;
    engine::RectTransform* rectTransform = nullptr;

    static void Describe(engine::Fields<DialogueOptionMenu>& f);

    void OnEnable() override;
    void Update() override;

    virtual void Setup(const std::vector<DialogueSectionEndOption>& options, const DialogueCharacter* character);
    virtual void OnButtonPressed(BaseButton* button);
    virtual engine::Sequence AnimateChoice(DialogueOptionButton* button);
    /// Every button is put away and none is offered.
    void PutAway();

protected:
    engine::Sequence _hideSequence;
};

}  // namespace game

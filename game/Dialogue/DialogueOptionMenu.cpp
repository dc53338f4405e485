/*
 * Maps a section's final options onto a fixed pool of scene buttons and turns a press into an
 * OnOptionSelected event. Setup hides the whole pool, brings up the buttons it needs and
 * subscribes OnButtonPressed, which blocks further input and hands the button to AnimateChoice.
 * When that sequence completes, the pool is hidden again and the event goes out with the row.
 */
#include "game/Dialogue/DialogueOptionMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioService.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Dialogue/DialogueOptionButton.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DialogueOptionMenu)

void DialogueOptionMenu::Describe(engine::Fields<DialogueOptionMenu>& f) {
    f.Inherit<VerticalListMenu>();
    f("buttonsToSetup", &DialogueOptionMenu::buttonsToSetup);
    f("rectTransform", &DialogueOptionMenu::rectTransform);
}

void DialogueOptionMenu::OnEnable() {
    // Row -1 lies before the first row, so no option starts out selected. It is set before the
    // base call so that the base enables with it in place.
    _currentPosition = {0, -1};
    VerticalListMenu::OnEnable();
}

void DialogueOptionMenu::Update() {
    VerticalListMenu::Update();
    // Accept works only while the mouse is not driving the menus and input is enabled, so a choice
    // that is already animating cannot be pressed again.
    if (InputService::IsMousingMenus || !_acceptDown || !_inputEnabled) return;
    BaseButton* selected = nullptr;
    if (GetCurrentButton(selected) && selected) selected->OnButtonDown();
}

void DialogueOptionMenu::Setup(const std::vector<DialogueSectionEndOption>& options, const DialogueCharacter* character) {
    _currentPosition = {0, -1};
    const engine::Color light = character ? character->Color : engine::Color::White();
    const engine::Color dark = character ? character->GetDarkerColor() : engine::Color::White();
    buttons.clear();
    if (options.size() > buttonsToSetup.size())
        engine::Log::Error("option menu " + name() + " has " + std::to_string(buttonsToSetup.size()) +
                           " buttons for " + std::to_string(options.size()) + " options; the rest are not offered");
    PutAway();
    // With five buttons and three options, rows 0 to 2 are set up and the other two stay inactive
    // from PutAway; with seven options, rows 5 and 6 are left out.
    for (std::size_t row = 0; row < options.size() && row < buttonsToSetup.size(); ++row) {
        DialogueOptionButton* button = buttonsToSetup[row];
        if (!button) continue;
        button->MakeAvailable();
        button->Setup(options[row], light, dark);
        buttons.push_back(button);
        // The buttons are reused by later Setup calls, so the handler is removed before it is
        // added; otherwise one press would be reported several times.
        button->OnPressed.Remove(this, &DialogueOptionMenu::OnButtonPressed);
        button->OnPressed.Add(this, &DialogueOptionMenu::OnButtonPressed);
    }
}

void DialogueOptionMenu::OnButtonPressed(BaseButton* button) {
    AudioService::PlaySound(kClick);
    DisableInput();
    AnimateChoice(static_cast<DialogueOptionButton*>(button));
}

void DialogueOptionMenu::PutAway() {
    for (DialogueOptionButton* each : buttonsToSetup)
        if (each) each->gameObject()->SetActive(false);
    buttons.clear();
}

engine::Sequence DialogueOptionMenu::AnimateChoice(DialogueOptionButton* button) {
    _hideSequence.Kill(true);
    _hideSequence = engine::Tweens::CreateSequence();
    _hideSequence.SetLink(this);
    // The row is read now and captured by value, because PutAway empties the button list before
    // the event is raised. A null button gives -1.
    const int row = button ? button->GetIndex().y : -1;
    _hideSequence.OnComplete([this, row] {
        // Hiding comes before the event, so a listener may call Setup for the next options without
        // having its new buttons put away afterwards.
        PutAway();
        OnOptionSelected.Invoke(row);
    });
    return _hideSequence;
}

}  // namespace game

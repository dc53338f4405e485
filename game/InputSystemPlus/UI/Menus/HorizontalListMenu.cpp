/*
 * Runs a selection along a single row, with x as the button index and -1 for none. EnableInput
 * sets the movement flags, clears the selection and attaches the buttons; DisableInput undoes the
 * listening and detaches them. Key moves arrive through UpdatePosition, which sends the exit and
 * enter calls, while the pointer handlers set _currentPosition themselves.
 */
#include "game/InputSystemPlus/UI/Menus/HorizontalListMenu.h"

#include "engine/data/TypeRegistry.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/InputSystemPlus/UI/Menus/MenuButtonEvents.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(HorizontalListMenu)

void HorizontalListMenu::Describe(engine::Fields<HorizontalListMenu>& f) {
    f.Inherit<MenuInput>();
    f("buttons", &HorizontalListMenu::buttons);
}

BaseButton* HorizontalListMenu::ButtonAt(int x) const {
    return x >= 0 && x < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(x)] : nullptr;
}

bool HorizontalListMenu::EnableInput() {
    if (!MenuInput::EnableInput()) return false;
    _xMovement = true;
    _yMovement = false;
    // Counts empty slots as well, so the indices match those given out in SetupButtons.
    _xLength = static_cast<int>(buttons.size());
    _holdMoving = true;
    _xWrap = _yWrap = false;
    _currentPosition = {-1, 0};
    SetupButtons();
    InputService::OnMovedMouse.Add(this, &HorizontalListMenu::ChangedToMouse);
    return true;
}

void HorizontalListMenu::DisableInput() {
    if (IsActiveAndEnabled()) RemoveControls();
    _inputEnabled = false;
    InputService::OnMovedMouse.Remove(this, &HorizontalListMenu::ChangedToMouse);
    DeSetupButtons();
}

void HorizontalListMenu::SetupButtons() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        BaseButton* button = buttons[i];
        if (!button) continue;
        button->SetupIndex({static_cast<int>(i), 0});
        button->EnableInput();
        MenuButtonEvents::Listen(*this, *button);
    }
}

void HorizontalListMenu::DeSetupButtons() {
    for (BaseButton* button : buttons) {
        if (!button) continue;
        button->DisableInput();
        MenuButtonEvents::Forget(*this, *button);
    }
}

void HorizontalListMenu::UpdatePosition(glm::ivec2 position) {
    if (position == _currentPosition) return;
    BaseButton* next = ButtonAt(position.x);
    // There is no clamping here: x = -1 or an empty slot finds no button and the old selection
    // stays, so this method cannot clear it.
    if (!next || _currentPosition.x >= static_cast<int>(buttons.size())) return;
    if (BaseButton* selected = ButtonAt(_currentPosition.x)) selected->OnPointerExited();
    _currentPosition = position;
    next->OnPointerEntered();
}

bool HorizontalListMenu::IsButtonActive(glm::ivec2 index) const {
    if (index.x < -1) return false;
    // An index of -1 asks about button 0, so a first move from no selection has a button to test.
    const BaseButton* button = ButtonAt(index.x < 0 ? 0 : index.x);
    return button && button->IsActiveAndEnabled();
}

bool HorizontalListMenu::GetCurrentButton(BaseButton*& button) const {
    // Gives null and false together, for no selection as well as for an empty slot.
    button = _currentPosition.x == -1 ? nullptr : ButtonAt(_currentPosition.x);
    return button != nullptr;
}

void HorizontalListMenu::ChangedToMouse() {
    // The hovered button is left too and not looked up again; the selection stays empty until
    // SetButtonFromMouse sets it.
    for (BaseButton* button : buttons)
        if (button) button->OnPointerExited();
    _currentPosition = {-1, 0};
}

void HorizontalListMenu::SetButtonFromMouse(glm::ivec2 index) {
    // Removes a highlight that keys left elsewhere in the row, but spares the button the pointer
    // is on.
    for (BaseButton* button : buttons)
        if (button && !button->IsMouseEntered()) button->OnPointerExited();
    _currentPosition = index;
    EnteredButtonFromMouse();
}

void HorizontalListMenu::ExitButtonFromMouse(glm::ivec2) { _currentPosition = {-1, 0}; }

}  // namespace game

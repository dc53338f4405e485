/*
 * Drives one column of buttons through the grid logic of MenuInput, with the row as index into
 * buttons and row -1 for no selection. EnableInput sets the axes, attaches to the buttons and may
 * select one; DisableInput detaches again. Key steps arrive in UpdatePosition and pointer events
 * in SetButtonFromMouse and ExitButtonFromMouse, and all of them write the _currentPosition that
 * GetCurrentButton reads.
 */
#include "game/InputSystemPlus/UI/Menus/VerticalListMenu.h"

#include "engine/data/TypeRegistry.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/InputSystemPlus/UI/Menus/MenuButtonEvents.h"
#include "game/InputSystemPlus/UI/Menus/GridMenuCursor.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(VerticalListMenu)

void VerticalListMenu::Describe(engine::Fields<VerticalListMenu>& f) {
    f.Inherit<MenuInput>();
    f("buttons", &VerticalListMenu::buttons);
    f("cursor", &VerticalListMenu::cursor);
}

BaseButton* VerticalListMenu::ButtonAt(int y) const {
    return y >= 0 && y < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(y)] : nullptr;
}

void VerticalListMenu::HideCursor() {
    if (cursor) cursor->Hide();
}

bool VerticalListMenu::EnableInput() {
    if (!MenuInput::EnableInput()) return false;
    _xMovement = false;
    _yMovement = true;
    _holdMoving = true;
    _yLength = static_cast<int>(buttons.size());
    _xWrap = _yWrap = true;
    if (_deselectOnDisable) {
        // UpdatePosition ignores the position already held, so going to row -1 first lets the
        // selection of row 0 below take effect.
        _currentPosition = {0, -1};
        HideCursor();
    }
    SetupButtons();
    if (_buttonExitFromMouse) InputService::OnMovedMouse.Add(this, &VerticalListMenu::ChangedToMouse);
    // In mouse mode nothing is selected here; the pointer decides.
    if (InputService::IsMousingMenus) return true;
    const BaseButton* first = ButtonAt(0);
    const bool startsAtTop = _deselectOnDisable || _currentPosition == glm::ivec2(0, 0) || _currentPosition == glm::ivec2(0, -1);
    if (_buttonSelectedOnEnable && first && first->enabled() && startsAtTop)
        UpdatePosition({0, 0});
    else if (!_deselectOnDisable)
        UpdatePosition(_currentPosition);
    return true;
}

void VerticalListMenu::DisableInput() {
    if (IsActiveAndEnabled()) RemoveControls();
    // No base DisableInput is called, so the flag that Update and the accept methods test is
    // cleared here.
    _inputEnabled = false;
    InputService::OnMovedMouse.Remove(this, &VerticalListMenu::ChangedToMouse);
    DeSetupButtons();
    if (_deselectOnDisable) HideCursor();
}

void VerticalListMenu::SetupButtons() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        BaseButton* button = buttons[i];
        if (!button) continue;
        button->SetupIndex({0, static_cast<int>(i)});
        button->EnableInput();
        MenuButtonEvents::Listen(*this, *button);
    }
}

void VerticalListMenu::DeSetupButtons() {
    // Must undo what SetupButtons did for the same buttons, so change the list only while input is
    // off.
    for (BaseButton* button : buttons) {
        if (!button) continue;
        button->DisableInput();
        MenuButtonEvents::Forget(*this, *button);
    }
}

void VerticalListMenu::UpdatePosition(glm::ivec2 position) {
    if (position == _currentPosition) return;
    BaseButton* next = ButtonAt(position.y);
    if (!next) return;
    // The old button is looked up before _currentPosition changes. From row 2 to row 0, button 2
    // is exited, then button 0 entered.
    if (BaseButton* selected = ButtonAt(_currentPosition.y)) selected->OnPointerExited();
    _currentPosition = position;
    next->OnPointerEntered();
    if (cursor && next->GetRectTransform()) cursor->MovePosition(*next->GetRectTransform());
}

bool VerticalListMenu::IsButtonActive(glm::ivec2 index) const {
    if (index.y < -1) return false;
    // Row -1 counts as row 0, so MoveUp from the top sees an active cell and goes on to the wrap.
    // The column is ignored, so DiagonalSide finds nothing here.
    const BaseButton* button = ButtonAt(index.y < 0 ? 0 : index.y);
    return button && button->IsActiveAndEnabled();
}

bool VerticalListMenu::GetCurrentButton(BaseButton*& button) const {
    button = _currentPosition.y == -1 ? nullptr : ButtonAt(_currentPosition.y);
    return button != nullptr;
}

void VerticalListMenu::ChangedToMouse() {
    // A menu that keeps its selection on disable reacts even when it is not the current one.
    if (_deselectOnDisable && CurrentMenu() != this) return;
    for (BaseButton* button : buttons)
        if (button) button->OnPointerExited();
    _currentPosition = {0, -1};
    HideCursor();
}

void VerticalListMenu::SetButtonFromMouse(glm::ivec2 index) {
    for (BaseButton* button : buttons)
        if (button && !button->IsMouseEntered()) button->OnPointerExited();
    // Set directly, because UpdatePosition would send OnPointerEntered to a button the pointer has
    // already entered.
    _currentPosition = index;
    EnteredButtonFromMouse();
}

void VerticalListMenu::EnteredButtonFromMouse() {
    BaseButton* selected = ButtonAt(_currentPosition.y);
    if (cursor && selected && selected->GetRectTransform()) cursor->MovePosition(*selected->GetRectTransform());
}

void VerticalListMenu::ExitButtonFromMouse(glm::ivec2) {
    _currentPosition = {0, -1};
    HideCursor();
}

}  // namespace game

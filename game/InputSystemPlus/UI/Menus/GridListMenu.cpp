/*
 * Keeps one selected cell over rows of buttons and moves it by key or pointer. EnableInput
 * measures the rows, resets or keeps the selection and calls SetupButtons, which attaches the
 * buttons and, in key mode, selects a cell through UpdatePosition. Pointer changes go through
 * SetButtonFromMouse, ExitButtonFromMouse and ChangedToMouse, which write _currentPosition
 * directly. A cell of -1 stands for no selection, and ButtonAt turns any cell outside the rows
 * into null, so callers test the pointer instead of the range.
 */
#include "game/InputSystemPlus/UI/Menus/GridListMenu.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/InputSystemPlus/UI/Menus/MenuButtonEvents.h"
#include "game/InputSystemPlus/UI/Menus/GridMenuCursor.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(GridListMenu)

void GridListMenu::Describe(engine::Fields<GridListMenu>& f) {
    f.Inherit<MenuInput>();
    f("buttonRows", &GridListMenu::buttonRows);
    f("cursor", &GridListMenu::cursor);
    f("_isDeductionListMenu", &GridListMenu::_isDeductionListMenu);
}

bool GridListMenu::IsKeyMode() const { return !InputService::IsMousingMenus; }

void GridListMenu::HideCursor() {
    if (cursor) cursor->Hide();
}

BaseButton* GridListMenu::ButtonAt(glm::ivec2 cell) const {
    if (cell.y < 0 || cell.y >= static_cast<int>(buttonRows.size())) return nullptr;
    const std::vector<BaseButton*>& row = buttonRows[static_cast<std::size_t>(cell.y)].items;
    if (cell.x < 0 || cell.x >= static_cast<int>(row.size())) return nullptr;
    return row[static_cast<std::size_t>(cell.x)];
}

bool GridListMenu::IsFirstButtonActiveAndEnabled() const {
    const BaseButton* first = ButtonAt({0, 0});
    return first && first->IsActiveAndEnabled();
}

bool GridListMenu::EnableInput() {
    if (!MenuInput::EnableInput()) return false;
    if (!buttonRows.empty()) {
        _yLength = static_cast<int>(buttonRows.size());
        _xLength = FindLongestRow();
    }
    _xMovement = _yMovement = _holdMoving = true;
    _xWrap = _yWrap = false;
    if (_deselectOnDisable) {
        // Row -1 holds no button and differs from (0, 0), so the first cell can be selected afresh
        // instead of being taken for the current one.
        _currentPosition = {0, -1};
        HideCursor();
    }
    SetupButtons();
    if (_buttonExitFromMouse) InputService::OnMovedMouse.Add(this, &GridListMenu::ChangedToMouse);
    const BaseButton* first = ButtonAt({0, 0});
    if (IsKeyMode() && _buttonSelectedOnEnable && first && first->enabled()) {
        const bool keepsSelection = !_deselectOnDisable && _currentPosition != glm::ivec2(0, 0) &&
                                    _currentPosition != glm::ivec2(0, -1);
        // Catches what SetupButtons left unselected; if it has already chosen (0, 0), this call
        // returns at once.
        if (!keepsSelection) UpdatePosition({0, 0});
    }
    return true;
}

void GridListMenu::DisableInput() {
    // Leave the selected button first, while it is still attached.
    if (_deselectOnDisable)
        if (BaseButton* selected = ButtonAt(_currentPosition)) selected->OnPointerExited();
    if (IsActiveAndEnabled()) RemoveControls();
    _inputEnabled = false;
    InputService::OnMovedMouse.Remove(this, &GridListMenu::ChangedToMouse);
    InputService::OnMovedMouseLate.Remove(this, &GridListMenu::ChangedToMouse);
    if (!_isDeductionListMenu) DeSetupButtons();
    if (_deselectOnDisable) HideCursor();
}

void GridListMenu::SetupButtons() {
    // DisableInput leaves this kind of menu's buttons attached, so detach them here or they would
    // be listened to twice.
    if (_isDeductionListMenu) DeSetupButtons();
    ForEachButton([this](BaseButton& button, glm::ivec2 cell) {
        button.EnableInput();
        button.SetupIndex(cell);
        MenuButtonEvents::Listen(*this, button);
    });
    // Must be set before the calls below, since UpdatePosition clamps against it.
    _finalRowLength = buttonRows.empty() ? 0 : static_cast<int>(buttonRows.back().items.size());
    if (!IsKeyMode()) return;
    // For a kept cell the base UpdatePosition returns at once, but the override in
    // BaseScrollGridMenu still scrolls that slot into view.
    if (!_deselectOnDisable && _currentPosition != glm::ivec2(0, 0) && _currentPosition != glm::ivec2(-1, -1))
        UpdatePosition(_currentPosition);
    else if (IsFirstButtonActiveAndEnabled())
        UpdatePosition({0, 0});
}

void GridListMenu::DeSetupButtons() {
    ForEachButton([this](BaseButton& button, glm::ivec2) {
        button.DisableInput();
        MenuButtonEvents::Forget(*this, button);
    });
}

// Takes each row but the last to be as long as the first: rows of 3, 3 and 2 give 2 * 3 + 2 = 8.
// Empty slots count too, and _yLength is refreshed on the way.
int GridListMenu::GetCount() {
    _yLength = static_cast<int>(buttonRows.size());
    if (buttonRows.empty()) return 0;
    return (_yLength - 1) * static_cast<int>(buttonRows.front().items.size()) +
           static_cast<int>(buttonRows.back().items.size());
}

int GridListMenu::FindLongestRow() const {
    int longest = -1;
    for (const BaseButtonGroup& row : buttonRows) longest = std::max(longest, static_cast<int>(row.items.size()));
    return longest;
}

void GridListMenu::UpdatePosition(glm::ivec2 position) {
    if (buttonRows.empty() || position == _currentPosition) return;
    glm::ivec2 cell = glm::max(position, glm::ivec2(0));
    // With rows of 3, 3 and 2, a request for (2, 2) becomes (1, 2). An empty last row gives x =
    // -1, which ButtonAt rejects below.
    if (cell.y == _yLength - 1 && cell.x >= _finalRowLength) cell.x = _finalRowLength - 1;
    BaseButton* button = ButtonAt(cell);
    if (!button) return;  // outside the rows even after clamping
    // The old button is left before _currentPosition changes, as it is found through that cell.
    // Nothing has been touched up to here, so an ignored request keeps the selection whole.
    if (BaseButton* selected = ButtonAt(_currentPosition)) selected->OnPointerExited();
    _currentPosition = cell;
    button->OnPointerEntered();
    if (cursor && button->GetRectTransform()) cursor->MovePosition(*button->GetRectTransform());
    ButtonEntered(button);
}

bool GridListMenu::IsButtonActive(glm::ivec2 index) const {
    // An index of -1 is let through and read as 0, so a move that starts from no selection can
    // test the first cell.
    if (index.x < -1 || index.y < -1) return false;
    const glm::ivec2 cell = glm::max(index, glm::ivec2(0));
    if (cell.x >= _xLength || cell.y >= _yLength) return false;
    const BaseButton* button = ButtonAt(cell);
    return button && button->IsActiveAndEnabled();
}

bool GridListMenu::GetCurrentButton(BaseButton*& button) const {
    button = nullptr;
    if (buttonRows.empty() || _currentPosition.x == -1 || _currentPosition.y == -1) return false;
    button = ButtonAt(_currentPosition);
    return button != nullptr;
}

void GridListMenu::ChangedToMouse() {
    // A menu that drops its selection on disable does not react while another menu is the current
    // one.
    if (_deselectOnDisable && CurrentMenu() != this) return;
    BaseButton* hovered = nullptr;
    glm::ivec2 hoveredCell{-1, -1};
    ForEachButton([&](BaseButton& button, glm::ivec2 cell) {
        // Clears highlights left by key movement; the button under the pointer then becomes the
        // selection without a new OnPointerEntered call from here.
        button.OnPointerExited();
        if (button.IsMouseEntered()) hovered = &button, hoveredCell = cell;
    });
    if (hovered) {
        _currentPosition = hoveredCell;
        EnteredButtonFromMouse();
        return;
    }
    _currentPosition = {-1, -1};
    HideCursor();
    ButtonEntered(nullptr);
}

void GridListMenu::SetButtonFromMouse(glm::ivec2 index) {
    ForEachButton([](BaseButton& button, glm::ivec2) {
        // The button under the pointer is spared, so its hover state is not cut off while the
        // others are cleared.
        if (!button.IsMouseEntered()) button.OnPointerExited();
    });
    _currentPosition = index;
    EnteredButtonFromMouse();
}

void GridListMenu::EnteredButtonFromMouse() {
    BaseButton* button = ButtonAt(_currentPosition);
    if (cursor && button && button->GetRectTransform()) cursor->MovePosition(*button->GetRectTransform());
    ButtonEntered(button);
}

// Unlike ChangedToMouse, this does not report the loss through ButtonEntered(nullptr).
void GridListMenu::ExitButtonFromMouse(glm::ivec2) {
    _currentPosition = {-1, -1};
    HideCursor();
}

}  // namespace game

/*
 * Extends the fading button grid with a side button that lies outside buttonRows and is tracked as
 * column -1 of the current row. OnMoveEarly, subscribed while the menu is enabled, lets
 * CheckEarlyMove step onto or off that button. The first row can be taken out when no save can be
 * loaded, and some cells have their event callbacks removed after each setup.
 */
#include "game/UI/Scripts/MainMenu/MainMenu.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/InputSystemPlus/UI/Menus/MenuButtonEvents.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Saving/SaveService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MainMenu)

void MainMenu::Describe(engine::Fields<MainMenu>& f) {
    f.Inherit<FadeMenu>();
    f("discordButton", &MainMenu::discordButton);
}

void MainMenu::OnEnable() {
    _deselectOnDisable = false;
    FadeMenu::OnEnable();
    OnMoveEarly.Add(this, &MainMenu::CheckEarlyMove);
}

void MainMenu::OnDisable() {
    FadeMenu::OnDisable();
    OnMoveEarly.Remove(this, &MainMenu::CheckEarlyMove);
}

// When the base refuses, nothing here is touched and the refusal is passed on.
bool MainMenu::EnableInput() {
    if (!FadeMenu::EnableInput()) return false;
    _xWrap = _yWrap = false;
    RemoveExtraCallbacks();
    return true;
}

void MainMenu::StartDown() {
    FadeMenu::StartDown();
    if (InstanceService::IsMainMenu()) engine::Application::Quit();
}

void MainMenu::ChangedToMouse() {
    FadeMenu::ChangedToMouse();
    if (discordButton) discordButton->OnPointerExited();
}

// Affects cells past both the first column and the first row: {1, 1} loses its callbacks, while
// {1, 0} and {0, 3} keep theirs.
void MainMenu::RemoveExtraCallbacks() {
    ForEachButton([this](BaseButton& button, glm::ivec2 cell) {
        if (cell.x >= 1 && cell.y >= 1) MenuButtonEvents::Forget(static_cast<GridListMenu&>(*this), button);
    });
}

void MainMenu::CheckRemoveContinue() {
    if (SaveService::CanLoadSave() || buttonRows.empty()) return;
    // Set up again only when the grid already was; a grid not yet shown sizes itself when enabled.
    const bool setUp = _inputEnabled;
    --_yLength;
    if (setUp) DeSetupButtons();
    // Must happen before the erase, after which {0, 0} would be the button of the next row.
    if (BaseButton* continueButton = ButtonAt({0, 0})) continueButton->gameObject()->SetActive(false);
    buttonRows.erase(buttonRows.begin());
    if (setUp) SetupButtons();
    // Rows have moved up by one, so the cells are checked again: what was {1, 2} is now {1, 1}.
    RemoveExtraCallbacks();
}

void MainMenu::CheckEarlyMove() {
    if (!discordButton) return;
    const bool left = std::abs(_direction.y) < 0.5f && _direction.x < 0.5f;
    if (left)
        MoveOntoSideButton();
    else if (discordButton->IsEntered())
        MoveOffSideButton();
}

// Works from column 0 only; from other columns the grid's own move goes ahead. The row is kept, so
// {0, 2} becomes {-1, 2} and MoveOffSideButton knows where to return. Row -1 has no button to
// leave.
void MainMenu::MoveOntoSideButton() {
    if (discordButton->IsEntered()) {
        _cancelMove = true;
        return;
    }
    const glm::ivec2 at = _currentPosition;
    if (at.x != 0) return;
    if (at.y != -1)
        if (BaseButton* left = ButtonAt({0, at.y})) left->OnPointerExited();
    _currentPosition = {-1, at.y};
    _cancelMove = true;
    discordButton->OnPointerEntered();
}

// Handles the two ends itself: with three rows, down from {-1, 2} selects {0, 2}, and up from row
// 0 or -1 selects {0, 0}. Otherwise the position stays in column -1 and only the side button is
// left.
void MainMenu::MoveOffSideButton() {
    const int y = _currentPosition.y;
    const bool down = _direction.y < -0.5f && std::abs(_direction.x) < 0.5f;
    const bool up = _direction.y > 0.5f && std::abs(_direction.x) < 0.5f;
    if (down && y == _yLength - 1) {
        if (BaseButton* first = ButtonAt({0, y})) first->OnPointerEntered();
        _currentPosition = {0, _yLength - 1};
    }
    if (up && y <= 0) {
        if (BaseButton* first = ButtonAt({0, 0})) first->OnPointerEntered();
        _currentPosition = {0, 0};
    }
    discordButton->OnPointerExited();
}

}  // namespace game

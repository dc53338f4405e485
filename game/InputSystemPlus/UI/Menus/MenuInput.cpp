/*
 * Turns a held direction into steps across a grid of cells and keeps track of which menu has
 * input. OnEnable and OnDisable feed the static focus list, where EnableInput and LeaveFocus hand
 * input from one menu to another. Each frame Update rounds the direction, CheckMovement makes the
 * first step of a press and CheckToMoveAgain the repeated ones. Both go through Move, which
 * searches for an active cell and passes it to UpdatePosition. Subclasses supply the axes, the
 * lengths and the buttons through the virtual methods.
 */
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MenuInput)

namespace {
// A search along a row or column stops after this many cells.
constexpr int kSearchLimit = 500;
}  // namespace

std::vector<engine::Ref<MenuInput>> MenuInput::_activeMenus;
engine::Ref<MenuInput> MenuInput::_currentMenu;
int MenuInput::_moveCounter = 0;
engine::Event<> MenuInput::OnChangeCurrentMenu;
engine::Event<int> MenuInput::OnMoveCounterChanged;

void MenuInput::Describe(engine::Fields<MenuInput>& f) {
    f("IgnoreFocusHeirachy", &MenuInput::IgnoreFocusHeirachy);
    f("baseObject", &MenuInput::baseObject);
    f("_baseCritValue", &MenuInput::_baseCritValue);
    f("_smallestCritValue", &MenuInput::_smallestCritValue);
    f("_holdMoving", &MenuInput::_holdMoving);
    f("_deselectOnDisable", &MenuInput::_deselectOnDisable);
    f("_buttonSelectedOnEnable", &MenuInput::_buttonSelectedOnEnable);
    f("_buttonExitFromMouse", &MenuInput::_buttonExitFromMouse);
}

void MenuInput::SetMoveCounter(int value) {
    _moveCounter = value;
    OnMoveCounterChanged.Invoke(value);
}

std::vector<MenuInput*> MenuInput::ActiveMenus() {
    std::vector<MenuInput*> menus;
    // References that have gone empty stay in the list until the next EnableInput or LeaveFocus
    // prunes it, so they are skipped here.
    for (const auto& menu : _activeMenus)
        if (menu) menus.push_back(menu.get());
    return menus;
}

// The counter is written directly instead of through SetMoveCounter, so no listener is called
// during the reset.
void MenuInput::ResetFocusStack() {
    _activeMenus.clear();
    _currentMenu.reset();
    _moveCounter = 0;
    OnChangeCurrentMenu.Clear();
    OnMoveCounterChanged.Clear();
}

CASEBOOK_RESET_EACH_RUN([] { MenuInput::ResetFocusStack(); })

// --- focus ---------------------------------------------------------------------------------------

bool MenuInput::EnableInput() {
    if (!UIInput::EnableInput()) return false;
    if (IgnoreFocusHeirachy) return true;
    std::erase_if(_activeMenus, [](const engine::Ref<MenuInput>& menu) { return !menu; });
    // A menu is listed once and keeps its place when it is enabled again, so regaining focus does
    // not change the order LeaveFocus relies on.
    if (std::find(_activeMenus.begin(), _activeMenus.end(), this) == _activeMenus.end()) _activeMenus.emplace_back(this);
    MenuInput* previous = _currentMenu.get();
    // The previous menu gives up input while it is still current; listeners of OnChangeCurrentMenu
    // run last and already see the new one.
    if (previous && previous != this) previous->DisableInput();
    _currentMenu.reset(this);
    OnChangeCurrentMenu.Invoke();
    return true;
}

void MenuInput::OnEnable() {
    // Set before EnableInput, so AcceptDown is already blocked when a subclass selects a button
    // there.
    _firstFrame = true;
    EnableInput();
    StartCoroutine(EndFirstFrame());
    _xMoving = _yMoving = false;
}

engine::Routine MenuInput::EndFirstFrame() {
    co_await engine::WaitForEndOfFrame();
    _firstFrame = false;
}

void MenuInput::OnDisable() {
    RemoveControls();
    if (!IgnoreFocusHeirachy) LeaveFocus();
}

void MenuInput::LeaveFocus() {
    // The menu must leave the list first, or back() below could return the very menu that is
    // closing.
    std::erase_if(_activeMenus, [this](const engine::Ref<MenuInput>& menu) { return !menu || menu.get() == this; });
    if (_currentMenu.get() != this) return;
    if (!_activeMenus.empty()) {
        // EnableInput on the remaining menu also calls DisableInput on this one, as it is still
        // current; with an empty list both steps are done by hand below.
        _activeMenus.back()->EnableInput();
        return;
    }
    DisableInput();
    _currentMenu.reset();
    OnChangeCurrentMenu.Invoke();
}

// --- switching on and off ------------------------------------------------------------------------

void MenuInput::TurnOn() {
    if (!baseObject) {
        // A missing root is reported, but the menu still takes input.
        engine::Log::Error("menu '" + name() + "' has no baseObject to turn on");
        EnableInput();
        return;
    }
    if (baseObject->activeSelf())
        EnableInput();
    else
        baseObject->SetActive(true);
}

void MenuInput::TurnOff() {
    DisableInput();
    if (baseObject) baseObject->SetActive(false);
}

// --- selection -----------------------------------------------------------------------------------

void MenuInput::UpdatePosition(glm::ivec2 position) { _currentPosition = position; }

// The base accepts any cell, even one outside the grid, so the bounds in the search loops are what
// limits a step.
bool MenuInput::IsButtonActive(glm::ivec2) const { return true; }

bool MenuInput::GetCurrentButton(BaseButton*& button) const {
    button = nullptr;
    return false;
}

void MenuInput::AcceptDown() {
    BaseButton* button = nullptr;
    if (!_firstFrame && !InputService::IsMousingMenus && _inputEnabled && GetCurrentButton(button) && button)
        button->OnButtonDown();
}

void MenuInput::AcceptUp() {
    BaseButton* button = nullptr;
    if (!InputService::IsMousingMenus && _inputEnabled && GetCurrentButton(button) && button) button->OnButtonPressed();
}

// --- key navigation ------------------------------------------------------------------------------

void MenuInput::Update() {
    // While input is off, neither the direction nor the repeat timer advances.
    if (!_inputEnabled) return;
    // Rounded halves to even, as the stick's dead zone is read.
    CheckMovement(static_cast<int>(std::nearbyint(_movementDirection.x)),
                  static_cast<int>(std::nearbyint(_movementDirection.y)));
    // Runs after CheckMovement, so a direction released this frame has already cleared _canMove
    // and cannot repeat.
    if (_holdMoving) CheckToMoveAgain();
}

void MenuInput::CheckMovement(int x, int y) {
    const glm::vec2 old = _direction;
    _direction = glm::vec2(static_cast<float>(x), static_cast<float>(y));
    // A new press on one axis takes the motion from the other. If both start in the same frame and
    // both axes are allowed, the second line wins and the step is vertical.
    if (x != 0 && old.x == 0.0f && _xMovement) _xMoving = true, _yMoving = false;
    if (y != 0 && old.y == 0.0f && _yMovement) _xMoving = false, _yMoving = true;
    if (x == 0 && y == 0) {
        _capacitor = 0.0f;
        _canMove = false;
        _critValue = _baseCritValue;
        _xMoving = false;
        return;
    }
    if ((_xMovement && static_cast<float>(x) != old.x) || (_yMovement && static_cast<float>(y) != old.y)) {
        SetMoveCounter(0);
        _critValue = _baseCritValue;
    }
    // _canMove stays true until the direction returns to zero, so this call makes one step per
    // press and later steps come from CheckToMoveAgain.
    if (!_canMove) Move();
    _canMove = true;
}

void MenuInput::CheckToMoveAgain() {
    if (!_canMove) return;
    _capacitor += engine::Time::unscaledDeltaTime();
    if (_capacitor <= _critValue) return;
    // With more than 3 cells on an axis the counter climbs 0, 1, 2 as the hold goes on, and stays
    // at 2.
    if (_xLength > 3 || _yLength > 3) SetMoveCounter(std::min(_moveCounter + 1, 2));
    Move();
    // The delay just waited is subtracted before the shorter one is set. With 0.34 s gathered
    // against 0.334, 0.006 s carries over; subtracting 0.07 instead would leave 0.27 and set off
    // several quick steps.
    _capacitor -= _critValue;
    _critValue = _smallestCritValue;
}

void MenuInput::Move() {
    OnMoveEarly.Invoke();
    // The flag is used up here, so a handler cancels a single step.
    if (_cancelMove) {
        _cancelMove = false;
        return;
    }
    if (_xMovement && _xMoving) {
        if (_direction.x < 0.0f) MoveLeft();
        if (_direction.x > 0.0f) MoveRight();
    }
    if (_yMovement && _yMoving) {
        if (_direction.y > 0.0f) MoveUp();
        if (_direction.y < 0.0f) MoveDown();
    }
}

void MenuInput::MoveLeft() {
    const glm::ivec2 at = _currentPosition;
    for (int i = 1; i <= kSearchLimit && at.x - i >= 0; ++i)
        if (IsButtonActive({at.x - i, at.y})) return UpdatePosition({at.x - i, at.y});
    // With no column selected (x = -1) the loop above has nothing to try, so the step goes to
    // column 0.
    if (at.x < 0) return UpdatePosition({at.x + 1, at.y});
    if (!_xWrap) return;
    // Searches from the far end and may come back to the current cell when no other in the row is
    // active.
    for (int h = _xLength - 1; h >= 0; --h)
        if (IsButtonActive({h, at.y})) return UpdatePosition({h, at.y});
}

void MenuInput::MoveRight() {
    const glm::ivec2 at = _currentPosition;
    for (int i = 1; i <= kSearchLimit && at.x + i < _xLength; ++i)
        if (IsButtonActive({at.x + i, at.y})) return UpdatePosition({at.x + i, at.y});
    if (!_xWrap) return;
    for (int l = 0; l <= _xLength - 1; ++l)
        if (IsButtonActive({l, at.y})) return UpdatePosition({l, at.y});
}

int MenuInput::DiagonalSide(int row) {
    const int x = _currentPosition.x;
    const int first = _previousAdjacent == 1 ? 1 : -1;
    // Stores the opposite of the side taken. If going down from column 2 finds only column 1, it
    // returns -1 and stores 1, so the next diagonal tries the right first and can get back to
    // column 2.
    for (const int side : {first, -first})
        if (IsButtonActive({x + side, row})) {
            _previousAdjacent = -side;
            return side;
        }
    return 0;
}

void MenuInput::MoveUp() {
    const glm::ivec2 at = _currentPosition;
    int column = 0;
    int row = -1;  // the row found, -1 when the way up leaves the grid
    // The neighbours are tried only when the cell straight above is inactive; a straight step
    // clears the remembered side.
    if (!IsButtonActive({at.x, at.y - 1})) column = DiagonalSide(at.y - 1);
    if (column != 0) {
        row = at.y - 1;
    } else {
        _previousAdjacent = 0;
        for (int i = 1; i <= kSearchLimit && at.y - i >= 0; ++i)
            if (IsButtonActive({at.x, at.y - i})) {
                row = at.y - i;
                break;
            }
    }
    if (row >= 0) return UpdatePosition({at.x + column, row});
    // From row -1, no selection, going up lands on row 0 instead of wrapping.
    if (at.y < 0) return UpdatePosition({at.x + column, at.y + 1});
    if (!_yWrap) return;
    for (int t = _yLength - 1; t >= 0; --t)
        if (IsButtonActive({at.x, t})) return UpdatePosition({at.x, t});
}

void MenuInput::MoveDown() {
    const glm::ivec2 at = _currentPosition;
    int column = 0;
    int row = _yLength;  // the row found, _yLength when the way down leaves the grid
    if (!IsButtonActive({at.x, at.y + 1})) column = DiagonalSide(at.y + 1);
    if (column != 0) {
        row = at.y + 1;
    } else {
        _previousAdjacent = 0;
        for (int i = 1; i <= kSearchLimit && at.y + i < _yLength; ++i)
            if (IsButtonActive({at.x, at.y + i})) {
                row = at.y + i;
                break;
            }
    }
    // A diagonal found at or past _yLength is dropped here too, and the wrap then searches the
    // original column from row 0.
    if (row < _yLength) return UpdatePosition({at.x + column, row});
    if (!_yWrap) return;
    for (int b = 0; b <= _yLength - 1; ++b)
        if (IsButtonActive({at.x, b})) return UpdatePosition({at.x, b});
}

}  // namespace game

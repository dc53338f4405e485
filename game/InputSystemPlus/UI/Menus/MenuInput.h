#pragma once
// MenuInput: the base of every menu. It keeps the focus stack of open menus, a selected cell on
// a grid of cells, cursor navigation with key repeat, and the switch on and off of the menu's
// visual root.
//
// Focus: a fresh EnableInput (the menu enabled or turned on) puts the menu on the stack, takes
// the input from the menu that had focus (which stays on the stack) and makes it current. When
// the current menu is disabled, the last menu left on the stack takes focus back; when none is
// left, no menu has focus. OnChangeCurrentMenu is raised at each change. Menus that
// IgnoreFocusHeirachy take part in neither.
//
// Navigation (key mode only): each frame the held direction is rounded, halves to even. A new
// direction moves at once; held, it moves again after _baseCritValue (0.334 s) of real time and
// then every _smallestCritValue (0.07 s), the remainder carried over. Move skips cells that
// IsButtonActive refuses, falls back to a diagonal neighbour when the row above or below has no
// cell in the column (remembering the side so the way back returns), and wraps where asked.
// A wrap that finds no active cell leaves the selection as it is.
//
// _firstFrame spans the frame in which the menu was enabled, so the press that opened it cannot
// press one of its buttons. The focus stack is process state, put back at the end of each run.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "game/InputSystemPlus/Base/UIInput.h"

namespace engine {
class GameObject;
}

namespace game {

class BaseButton;

class MenuInput : public UIInput {
public:
    bool IgnoreFocusHeirachy = false;
    engine::GameObject* baseObject = nullptr;

    static void Describe(engine::Fields<MenuInput>& f);

    static engine::Event<> OnChangeCurrentMenu;
    static engine::Event<int> OnMoveCounterChanged;
    engine::Event<> OnMoveEarly;

    static int MoveCounter() { return _moveCounter; }
    static void SetMoveCounter(int value);
    /// The menu with focus, or none.
    static MenuInput* CurrentMenu() { return _currentMenu.get(); }
    /// The open menus, oldest first.
    static std::vector<MenuInput*> ActiveMenus();
    /// Back to the start of a run: no open menus, no focus, move counter 0, no listeners.
    static void ResetFocusStack();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool EnableInput() override;
    void AcceptDown() override;
    void AcceptUp() override;

    virtual void UpdatePosition(glm::ivec2 position);
    virtual bool IsButtonActive(glm::ivec2 index) const;
    virtual void TurnOn();
    virtual void TurnOff();
    virtual bool GetCurrentButton(BaseButton*& button) const;

    glm::ivec2 GetPosition() const { return _currentPosition; }
    bool IsPositionValid() const { return _currentPosition.x != -1 && _currentPosition.y != -1; }
    bool IsTurningOnOrOff() const { return _turningOffOrOn; }
    /// One cursor step in the held direction.
    void Move();

    /// Set by an OnMoveEarly handler to skip the move about to happen.
    bool _cancelMove = false;

protected:
    using UIInput::CheckMovement;
    void CheckMovement(int x, int y);
    void CheckToMoveAgain();

    glm::ivec2 _currentPosition{0, 0};
    bool _canMove = false;
    glm::vec2 _direction{0.0f};
    float _capacitor = 0.0f;
    float _critValue = 0.3f;
    float _baseCritValue = 0.334f;
    float _smallestCritValue = 0.07f;
    int _xLength = 0;
    int _yLength = 0;
    bool _xMovement = false;
    bool _yMovement = false;
    bool _xMoving = false;
    bool _yMoving = false;
    bool _xWrap = false;
    bool _yWrap = false;
    bool _holdMoving = true;
    bool _firstFrame = false;
    bool _deselectOnDisable = true;
    bool _buttonSelectedOnEnable = true;
    bool _buttonExitFromMouse = true;
    int _previousAdjacent = 0;
    bool _turningOffOrOn = false;

private:
    void MoveLeft();
    void MoveRight();
    void MoveUp();
    void MoveDown();
    /// The column offset of a diagonal neighbour in `row` (0 when neither side has one).
    int DiagonalSide(int row);
    void LeaveFocus();
    engine::Routine EndFirstFrame();

    static std::vector<engine::Ref<MenuInput>> _activeMenus;
    static engine::Ref<MenuInput> _currentMenu;
    static int _moveCounter;
};

}  // namespace game

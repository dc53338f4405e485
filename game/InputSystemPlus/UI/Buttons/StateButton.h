#pragma once
// StateButton: a button that shows states. A press shows Clicked, its end Entered; entering
// shows Entered (after Clicked when the pointer is held), leaving Normal. ChangeState answers
// the state actually shown: Disabled whenever the component itself is disabled, whatever was
// asked. The base shows nothing; subclasses draw the states.
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

class StateButton : public BaseButton {
public:
    enum class ButtonState { Normal = 0, Entered = 1, Clicked = 2, Disabled = 3 };

    static void Describe(engine::Fields<StateButton>& f) { f.Inherit<BaseButton>(); }

    virtual ButtonState ChangeState(ButtonState state);

    void OnButtonDown() override;
    void OnButtonUp() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;
};

}  // namespace game

#pragma once
// MenuButtonEvents: how a list or grid menu listens to its buttons while they are set up: the
// pointer entering a button selects it (SetButtonFromMouse), leaving clears the selection
// (ExitButtonFromMouse), a completed press reaches ButtonPressed.
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

struct MenuButtonEvents {
    template <class Menu>
    static void Listen(Menu& menu, BaseButton& button) {
        button.OnEntered.Add(&menu, &Menu::SetButtonFromMouse);
        button.OnExited.Add(&menu, &Menu::ExitButtonFromMouse);
        button.OnPressed.Add(&menu, &Menu::ButtonPressed);
    }
    template <class Menu>
    static void Forget(Menu& menu, BaseButton& button) {
        button.OnEntered.Remove(&menu, &Menu::SetButtonFromMouse);
        button.OnExited.Remove(&menu, &Menu::ExitButtonFromMouse);
        button.OnPressed.Remove(&menu, &Menu::ButtonPressed);
    }
};

}  // namespace game

#pragma once
// ConsoleLoadButton: a button of the developer console's load screen. It adds nothing to the
// colour-changing text button it is.
#include "game/InputSystemPlus/UI/Buttons/ChangeColorTextButton.h"

namespace game {

class ConsoleLoadButton : public ChangeColorTextButton {
public:
    static void Describe(engine::Fields<ConsoleLoadButton>& f) { f.Inherit<ChangeColorTextButton>(); }
};

}  // namespace game

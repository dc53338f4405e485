#pragma once
// PasswordArrowButton: the up or down arrow of a combination lock's wheel.
#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

class PasswordArrowButton : public BaseButton {
public:
    static void Describe(engine::Fields<PasswordArrowButton>& f) { f.Inherit<BaseButton>(); }
};

}  // namespace game

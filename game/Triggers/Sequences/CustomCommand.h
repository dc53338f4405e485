#pragma once
// CustomCommand: the base of commands that start something of their own and contribute no tween
// step. One takes part in a sequence only through a PlayCustomCommand that names it: Execute acts
// when that command's step is reached, FinishEarly when the trigger is skipped.
#include "engine/core/Component.h"

namespace game {

class CustomCommand : public engine::Behaviour {
public:
    virtual void Execute() = 0;
    virtual void FinishEarly() = 0;
};

}  // namespace game

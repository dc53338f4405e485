#pragma once
// TurnToCroc: the detective turns to face the crocodile, or away from him.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class TurnToCroc : public CustomCommand {
public:
    bool turnAway = false;

    static void Describe(engine::Fields<TurnToCroc>& f) { f("turnAway", &TurnToCroc::turnAway); }

    void Execute() override;
    void FinishEarly() override {}
};

}  // namespace game

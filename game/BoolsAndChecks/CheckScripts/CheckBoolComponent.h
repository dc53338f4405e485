#pragma once
#include "engine/data/Fields.h"
#include "game/BoolsAndChecks/StateBool.h"

namespace game {

/// One entry of a CheckBoolMulti: a flag and its own negation.
class CheckBoolComponent {
public:
    StateBool* stateBool = nullptr;
    bool negate = false;

    bool Passes() const;
    static void Describe(engine::Fields<CheckBoolComponent>& f);
};

}  // namespace game

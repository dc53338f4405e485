#pragma once
#include <vector>

#include "game/BoolsAndChecks/StateBool.h"
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

/// (every listed flag is true) XOR negate; an empty list counts as all true.
class CheckAllAnd : public StateCheck {
public:
    std::vector<StateBool*> stateBools;
    bool negate = false;

    bool Output() const override;
    static void Describe(engine::Fields<CheckAllAnd>& f);
};

}  // namespace game

#pragma once
#include <vector>

#include "game/BoolsAndChecks/StateBool.h"
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

/// (at least one listed flag is true) XOR negate; an empty list has none true.
class CheckAllOr : public StateCheck {
public:
    std::vector<StateBool*> stateBools;
    bool negate = false;

    bool Output() const override;
    static void Describe(engine::Fields<CheckAllOr>& f);
};

}  // namespace game

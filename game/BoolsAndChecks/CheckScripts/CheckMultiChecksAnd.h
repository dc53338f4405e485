#pragma once
#include <vector>

#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

/// True when every listed condition holds, each evaluated by its asset name through
/// BoolService::CheckCondition (so one outside the "Checks" folder counts as false); an empty
/// list is true.
class CheckMultiChecksAnd : public StateCheck {
public:
    std::vector<StateCheck*> stateChecks;

    bool Output() const override;
    static void Describe(engine::Fields<CheckMultiChecksAnd>& f);

private:
    mutable bool evaluating_ = false;
};

}  // namespace game

#pragma once
#include <vector>

#include "game/BoolsAndChecks/CheckScripts/CheckBoolComponent.h"
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

/// True when every component passes (each with its own negation); an empty list is true.
class CheckBoolMulti : public StateCheck {
public:
    std::vector<CheckBoolComponent> stateBools;

    bool Output() const override;
    static void Describe(engine::Fields<CheckBoolMulti>& f);
};

}  // namespace game

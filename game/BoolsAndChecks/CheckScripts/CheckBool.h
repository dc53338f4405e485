/*
 * Declares the condition record for a single flag, which it refers to by asset rather than by
 * name.
 */
#pragma once
#include "game/BoolsAndChecks/StateBool.h"
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

/// One flag, optionally negated.
class CheckBool : public StateCheck {
public:
    StateBool* stateBool = nullptr;
    bool negate = false;

    bool Output() const override;
    static void Describe(engine::Fields<CheckBool>& f);
};

}  // namespace game

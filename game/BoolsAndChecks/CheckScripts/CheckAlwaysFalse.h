/*
 * Declares a condition without fields, since its answer depends on nothing.
 */
#pragma once
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

class CheckAlwaysFalse : public StateCheck {
public:
    bool Output() const override;
};

}  // namespace game

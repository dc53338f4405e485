/*
 * Joins entries with their own negation, so one condition can require some flags true and others
 * false.
 */
#include "game/BoolsAndChecks/CheckScripts/CheckBoolMulti.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"

namespace game {

bool CheckBoolMulti::Output() const {
    // Stops at the first entry that fails.
    return std::all_of(stateBools.begin(), stateBools.end(), [](const CheckBoolComponent& c) { return c.Passes(); });
}

void CheckBoolMulti::Describe(engine::Fields<CheckBoolMulti>& f) { f("stateBools", &CheckBoolMulti::stateBools); }

CASEBOOK_REGISTER_RECORD(CheckBoolMulti)

}  // namespace game

/*
 * Joins a list of flags into one condition that needs them all.
 */
#include "game/BoolsAndChecks/CheckScripts/CheckAllAnd.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "game/BoolsAndChecks/CheckScripts/FlagReading.h"

namespace game {

bool CheckAllAnd::Output() const {
    // On bools, != acts as XOR: an empty list gives true, and negate turns that into false.
    return std::all_of(stateBools.begin(), stateBools.end(), FlagReading::Read) != negate;
}

void CheckAllAnd::Describe(engine::Fields<CheckAllAnd>& f) {
    f("stateBools", &CheckAllAnd::stateBools);
    f("negate", &CheckAllAnd::negate);
}

CASEBOOK_REGISTER_RECORD(CheckAllAnd)

}  // namespace game

/*
 * Joins a list of flags into one condition that needs a single true one.
 */
#include "game/BoolsAndChecks/CheckScripts/CheckAllOr.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "game/BoolsAndChecks/CheckScripts/FlagReading.h"

namespace game {

bool CheckAllOr::Output() const {
    // The search stops at the first true flag. An empty list gives false, or true with negate.
    return std::any_of(stateBools.begin(), stateBools.end(), FlagReading::Read) != negate;
}

void CheckAllOr::Describe(engine::Fields<CheckAllOr>& f) {
    f("stateBools", &CheckAllOr::stateBools);
    f("negate", &CheckAllOr::negate);
}

CASEBOOK_REGISTER_RECORD(CheckAllOr)

}  // namespace game

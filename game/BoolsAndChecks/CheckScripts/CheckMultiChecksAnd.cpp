/*
 * Asks BoolService for the listed conditions by name, with a flag on the record that breaks
 * cycles.
 */
#include "game/BoolsAndChecks/CheckScripts/CheckMultiChecksAnd.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/BoolsAndChecks/BoolService.h"

namespace game {

bool CheckMultiChecksAnd::Output() const {
    // A condition that lists itself, directly or through others, would never finish evaluating.
    if (evaluating_) {
        engine::Log::Error("Condition " + assetName() + " depends on itself; it counts as false.");
        return false;
    }
    evaluating_ = true;
    // Stops at the first failure; a null entry fails the list.
    const bool all = std::all_of(stateChecks.begin(), stateChecks.end(), [](const StateCheck* check) {
        return check && BoolService::CheckCondition(check->assetName());
    });
    // Must follow every completed evaluation, or the next one would be taken for a cycle and read
    // false.
    evaluating_ = false;
    return all;
}

void CheckMultiChecksAnd::Describe(engine::Fields<CheckMultiChecksAnd>& f) {
    f("stateChecks", &CheckMultiChecksAnd::stateChecks);
}

CASEBOOK_REGISTER_RECORD(CheckMultiChecksAnd)

}  // namespace game

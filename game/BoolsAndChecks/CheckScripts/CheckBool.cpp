/*
 * Answers a condition from a single flag, read through the same helper as the list conditions.
 */
#include "game/BoolsAndChecks/CheckScripts/CheckBool.h"

#include "engine/data/TypeRegistry.h"
#include "game/BoolsAndChecks/CheckScripts/FlagReading.h"

namespace game {

// A flag that reads false passes when negate is true.
bool CheckBool::Output() const { return FlagReading::Read(stateBool) != negate; }

void CheckBool::Describe(engine::Fields<CheckBool>& f) {
    f("stateBool", &CheckBool::stateBool);
    f("negate", &CheckBool::negate);
}

CASEBOOK_REGISTER_RECORD(CheckBool)

}  // namespace game

/*
 * A constant condition that fails whatever state the story is in.
 */
#include "game/BoolsAndChecks/CheckScripts/CheckAlwaysFalse.h"

#include "engine/data/TypeRegistry.h"

namespace game {

bool CheckAlwaysFalse::Output() const { return false; }

CASEBOOK_REGISTER_RECORD(CheckAlwaysFalse)

}  // namespace game

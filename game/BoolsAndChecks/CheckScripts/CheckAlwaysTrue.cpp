/*
 * A constant condition that holds whatever state the story is in.
 */
#include "game/BoolsAndChecks/CheckScripts/CheckAlwaysTrue.h"

#include "engine/data/TypeRegistry.h"

namespace game {

bool CheckAlwaysTrue::Output() const { return true; }

CASEBOOK_REGISTER_RECORD(CheckAlwaysTrue)

}  // namespace game

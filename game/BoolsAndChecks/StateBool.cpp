/*
 * Binds the flag's nested record under "data" and registers the type.
 */
#include "game/BoolsAndChecks/StateBool.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void StateBool::Describe(engine::Fields<StateBool>& f) { f("data", &StateBool::data); }

CASEBOOK_REGISTER_RECORD(StateBool)

}  // namespace game

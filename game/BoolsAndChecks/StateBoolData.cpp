/*
 * Binds the three fields under the same names for assets and saves alike.
 */
#include "game/BoolsAndChecks/StateBoolData.h"

namespace game {

void StateBoolData::Describe(engine::Fields<StateBoolData>& f) {
    f("Value", &StateBoolData::Value);
    f("Description", &StateBoolData::Description);
    f("Name", &StateBoolData::Name);
}

}  // namespace game

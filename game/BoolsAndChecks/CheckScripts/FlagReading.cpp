/*
 * Turns a flag reference into a BoolService lookup without dereferencing a null one.
 */
#include "game/BoolsAndChecks/CheckScripts/FlagReading.h"

#include "game/BoolsAndChecks/BoolService.h"

namespace game {

bool FlagReading::Read(const StateBool* flag) { return BoolService::CheckBool(flag ? flag->assetName() : std::string()); }

}  // namespace game

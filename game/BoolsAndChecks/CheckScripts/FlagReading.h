#pragma once
#include "game/BoolsAndChecks/StateBool.h"

namespace game {

/// How a condition reads a flag it references: through BoolService by the asset's name, so a
/// missing reference reads like a missing flag (false, reported to the development log).
class FlagReading {
public:
    static bool Read(const StateBool* flag);
};

}  // namespace game

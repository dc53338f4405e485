#pragma once
#include "engine/data/Record.h"
#include "game/BoolsAndChecks/StateBoolData.h"

namespace game {

/// A story flag asset from the resource folder "Bools"; its asset name is the flag's key and
/// its data holds the default. The live value is kept by BoolService, never here.
class StateBool : public engine::Record {
public:
    StateBoolData data;

    static void Describe(engine::Fields<StateBool>& f);
};

}  // namespace game

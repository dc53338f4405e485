#include "game/Gameplay/Units/PushableUnit.h"

#include "engine/core/RunStatics.h"

namespace game {

SavableRegistry<PushableUnitData> PushableUnit::pushableObjs;

CASEBOOK_RESET_EACH_RUN([] { PushableUnit::pushableObjs.Clear(); })

}  // namespace game

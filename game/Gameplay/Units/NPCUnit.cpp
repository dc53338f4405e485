#include "game/Gameplay/Units/NPCUnit.h"

#include "engine/core/RunStatics.h"

namespace game {

SavableRegistry<NPCUnitData> NPCUnit::savableNPCs;

CASEBOOK_RESET_EACH_RUN([] { NPCUnit::savableNPCs.Clear(); })

}  // namespace game

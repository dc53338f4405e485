#include "game/Gameplay/Units/NPCUnit.h"

namespace game {

SavableRegistry<NPCUnitData> NPCUnit::savableNPCs;

}  // namespace game

#pragma once
// NPCUnit (the part the area snapshot needs): the registry of the characters of the loaded
// scenes, by object name. The characters' walking, talking, saving and loading join this class
// with the characters in the world proper; they register themselves through savableNPCs.
#include "game/Gameplay/Units/MovingUnit.h"
#include "game/InstanceAreas/SavableRegistry.h"
#include "game/Saving/NPCUnitData.h"

namespace game {

class NPCUnit : public MovingUnit {
public:
    static SavableRegistry<NPCUnitData> savableNPCs;
};

}  // namespace game

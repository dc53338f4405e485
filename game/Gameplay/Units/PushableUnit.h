#pragma once
// PushableUnit (the part the area snapshot needs): the registry of the pushable props of the
// loaded scenes, by object name. Pushing, falling over and the props' saving and loading join
// this class with the pushable props proper; they register themselves through pushableObjs.
#include "game/Gameplay/Units/BaseUnit.h"
#include "game/InstanceAreas/SavableRegistry.h"
#include "game/Saving/PushableUnitData.h"

namespace game {

class PushableUnit : public BaseUnit {
public:
    static SavableRegistry<PushableUnitData> pushableObjs;
};

}  // namespace game

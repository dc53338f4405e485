#pragma once
// OnEnterTrigger (the part the area snapshot needs): the registry of the trigger volumes of the
// loaded scenes, by object name. The volumes' entry rules, conditions, saving and loading join
// this class with the trigger volumes proper; they register themselves through savables.
#include "engine/core/Component.h"
#include "game/InstanceAreas/SavableRegistry.h"
#include "game/Saving/OnEnterData.h"

namespace game {

class OnEnterTrigger : public engine::Behaviour {
public:
    static SavableRegistry<OnEnterData> savables;
};

}  // namespace game

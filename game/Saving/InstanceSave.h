#pragma once
#include <string>

#include "engine/core/OrderedMap.h"
#include "game/Saving/DoorSaveData.h"
#include "game/Saving/NPCUnitData.h"
#include "game/Saving/OnEnterData.h"
#include "game/Saving/PushableUnitData.h"

namespace game {

/// One snapshot of one area: the saved state of its savable objects, by object name. Taking a
/// snapshot of the live area is the area service's work; this is the record the save holds.
/// Copies are deep: the maps hold their records by value.
class InstanceSave {
public:
    engine::OrderedMap<std::string, NPCUnitData> npcSaves;
    engine::OrderedMap<std::string, OnEnterData> onEnterSaves;
    engine::OrderedMap<std::string, DoorSaveData> doorSaves;
    engine::OrderedMap<std::string, PushableUnitData> pushObjSaves;

    bool operator==(const InstanceSave&) const = default;
};

}  // namespace game

#pragma once
// SaveGraphWriter: turns the game's save records into MS-NRBF object graphs laid out as the .NET
// binary formatter lays out the same classes (SaveTypes names them): members in declaration
// order (a derived record's own members before those it inherits), every map, list and set as
// the runtime's generic collection, every vector through the vector surrogate.
#include "engine/format/NrbfValue.h"
#include "game/Saving/GameSave.h"

namespace game {

class SaveGraphWriter {
public:
    SaveGraphWriter() = delete;

    static engine::NrbfValue Write(const GameSave& save);
    static engine::NrbfValue Write(const InstanceSave& snapshot);
    static engine::NrbfValue Write(const NPCUnitData& record);
    static engine::NrbfValue Write(const OnEnterData& record);
    static engine::NrbfValue Write(const DoorSaveData& record);
    static engine::NrbfValue Write(const PushableUnitData& record);
    static engine::NrbfValue Write(const StateBoolData& record);
    static engine::NrbfValue Write(const DeductionWorkSave& record);
    static engine::NrbfValue Write(const SuspectCharacter& record);
};

}  // namespace game

#pragma once
// ISavable: a world object whose state an area snapshot keeps. Save hands out a fresh record of
// the object's state; Load puts a record back. Each kind of object has its own record class
// (trigger volumes OnEnterData, characters NPCUnitData, doors DoorSaveData, pushable props
// PushableUnitData), so the interface is typed by it.
namespace game {

template <class Data>
class ISavable {
public:
    virtual ~ISavable() = default;
    virtual Data Save() = 0;
    virtual void Load(const Data& data) = 0;
};

}  // namespace game

#pragma once
// DoorObject (the part the area change and the area snapshot need): a door's saved lock, its
// registry by object name and the facing the detective takes after an area change through a
// door. Passing the door, its swing and the walk to its threshold join this class with the doors
// proper.
#include "engine/data/Fields.h"
#include "game/Gameplay/Units/MovingUnit.h"
#include "game/InstanceAreas/ISavable.h"
#include "game/InstanceAreas/SavableRegistry.h"
#include "game/Interaction/InteractObject.h"
#include "game/Saving/DoorSaveData.h"

namespace game {

class DoorObject : public InteractObject, public ISavable<DoorSaveData> {
public:
    /// Set by a door as it hands over to the area change; read and reset to None by it.
    static MovingUnit::FacingDirection EnterNewAreaDirection;
    static SavableRegistry<DoorSaveData> savables;

    bool Locked = false;

    static void Describe(engine::Fields<DoorObject>& f) {
        f.Inherit<InteractObject>();
        f("Locked", &DoorObject::Locked);
    }

    void Awake() override;
    void OnDestroy() override;

    DoorSaveData Save() override { return DoorSaveData(Locked); }
    void Load(const DoorSaveData& data) override { Locked = data.Locked; }
};

}  // namespace game

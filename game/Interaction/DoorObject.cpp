#include "game/Interaction/DoorObject.h"

#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DoorObject)

MovingUnit::FacingDirection DoorObject::EnterNewAreaDirection = MovingUnit::FacingDirection::None;
SavableRegistry<DoorSaveData> DoorObject::savables;

CASEBOOK_RESET_EACH_RUN([] {
    DoorObject::EnterNewAreaDirection = MovingUnit::FacingDirection::None;
    DoorObject::savables.Clear();
})

void DoorObject::Awake() {
    _isDoor = true;
    savables.Register(*this, *this);
}

void DoorObject::OnDestroy() { savables.Unregister(*this); }

}  // namespace game

#include "game/Interaction/DoorObject.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DoorObject)

MovingUnit::FacingDirection DoorObject::EnterNewAreaDirection = MovingUnit::FacingDirection::None;
SavableRegistry<DoorSaveData> DoorObject::savables;

void DoorObject::Awake() { savables.Register(*this, *this); }

void DoorObject::OnDestroy() { savables.Unregister(*this); }

}  // namespace game

/*
 * Marks its door fake at start and triggers the door's Talk action on entry; without a door, entry
 * still reports true.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterDoor.h"

#include "engine/data/TypeRegistry.h"
#include "game/Interaction/DoorObject.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterDoor)

void OnEnterDoor::Start() {
    if (door) door->SetFakeDoor();
}

bool OnEnterDoor::OnEnter() {
    OnEnterTrigger::OnEnter();
    if (door) door->DoAction(InteractObject::InteractType::Talk);
    return true;
}

}  // namespace game

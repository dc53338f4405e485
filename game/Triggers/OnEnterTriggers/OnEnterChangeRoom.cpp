/*
 * Runs the base trigger's entry, then moves the camera if there is one, and reports true in either
 * case.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterChangeRoom.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/Camera/CameraFollow.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterChangeRoom)

bool OnEnterChangeRoom::OnEnter() {
    OnEnterTrigger::OnEnter();
    if (CameraFollow::Instance) CameraFollow::Instance->ChangeRoom(RoomID, false);
    return true;
}

}  // namespace game

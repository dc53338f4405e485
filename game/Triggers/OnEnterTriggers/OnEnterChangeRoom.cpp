#include "game/Triggers/OnEnterTriggers/OnEnterChangeRoom.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/Gameplay/Camera/CameraFollow.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterChangeRoom)

void OnEnterChangeRoom::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    HasTriggered = true;
    if (CameraFollow::Instance) CameraFollow::Instance->ChangeRoom(RoomID, false);
}

}  // namespace game

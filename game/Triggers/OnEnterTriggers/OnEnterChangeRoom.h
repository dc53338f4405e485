#pragma once
// OnEnterChangeRoom: a volume between two rooms. When the detective (tag "Player") walks into
// it, the camera changes smoothly to the room `RoomID`.
#include <string>

#include "engine/data/Fields.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"

namespace game {

class OnEnterChangeRoom : public OnEnterTrigger, public engine::PhysicsListener {
public:
    std::string RoomID;

    static void Describe(engine::Fields<OnEnterChangeRoom>& f) { f("RoomID", &OnEnterChangeRoom::RoomID); }

    void OnTriggerEnter(engine::Collider& other) override;

    bool HasTriggered = false;
};

}  // namespace game

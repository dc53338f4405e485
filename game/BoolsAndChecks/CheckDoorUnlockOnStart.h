#pragma once
// CheckDoorUnlockOnStart: when the scene starts, unlocks its door if its condition (asked by name
// through BoolService, so a condition outside "Checks" counts as false) holds; otherwise the door
// stays as the scene or the area's snapshot left it. It never locks a door.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Interaction/DoorObject.h"

namespace game {

class CheckDoorUnlockOnStart : public engine::Behaviour {
public:
    DoorObject* door = nullptr;
    StateCheck* check = nullptr;

    static void Describe(engine::Fields<CheckDoorUnlockOnStart>& f) {
        f("door", &CheckDoorUnlockOnStart::door);
        f("check", &CheckDoorUnlockOnStart::check);
    }

    void Start() override;
};

}  // namespace game

#pragma once
// OnEnterDoor: a doorway passed by walking into it instead of through a prompt. Its door is
// marked fake when the volume starts, and the volume passes the door each time it fires.
#include "engine/data/Fields.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"

namespace game {

class DoorObject;

class OnEnterDoor : public OnEnterTrigger {
public:
    DoorObject* door = nullptr;

    static void Describe(engine::Fields<OnEnterDoor>& f) {
        f.Inherit<OnEnterTrigger>();
        f("door", &OnEnterDoor::door);
    }

    void Start() override;

protected:
    bool OnEnter() override;
};

}  // namespace game

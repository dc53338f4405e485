#pragma once
// DoorAnimationCommand: swings a door open or shut with its sound, without anyone passing it.
#include "engine/data/Fields.h"
#include "game/Interaction/DoorObject.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class DoorAnimationCommand : public CustomCommand {
public:
    DoorObject* door = nullptr;
    bool Open = false;

    static void Describe(engine::Fields<DoorAnimationCommand>& f) {
        f("door", &DoorAnimationCommand::door);
        f("Open", &DoorAnimationCommand::Open);
    }

    void Execute() override { FinishEarly(); }
    void FinishEarly() override;
};

}  // namespace game

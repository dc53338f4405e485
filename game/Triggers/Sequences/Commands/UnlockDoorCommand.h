#pragma once
// UnlockDoorCommand: locks or unlocks a door as one step of a sequence; skipping does it too.
#include "engine/data/Fields.h"
#include "game/Interaction/DoorObject.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class UnlockDoorCommand : public SequenceCommand {
public:
    DoorObject* door = nullptr;
    bool locked = false;

    static void Describe(engine::Fields<UnlockDoorCommand>& f) {
        f("door", &UnlockDoorCommand::door);
        f("locked", &UnlockDoorCommand::locked);
    }

    engine::Sequence Execute() override;
    void FinishEarly() override;

private:
    void SetLock() const;
};

}  // namespace game

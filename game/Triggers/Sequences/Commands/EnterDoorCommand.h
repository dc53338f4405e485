#pragma once
// EnterDoorCommand: passes a door as if the detective had tapped it; skipping completes the
// passage at once (the door's own instant room change, which also drops its pending hand-over).
#include "engine/data/Fields.h"
#include "game/Interaction/DoorObject.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class EnterDoorCommand : public SequenceCommand {
public:
    DoorObject* door = nullptr;

    static void Describe(engine::Fields<EnterDoorCommand>& f) { f("door", &EnterDoorCommand::door); }

    engine::Sequence Execute() override;
    void FinishEarly() override;
};

}  // namespace game

#pragma once
// SetFacingDirectionCommand: turns a character left or right as one step of a sequence; skipping
// turns it too.
#include "engine/data/Fields.h"
#include "game/Gameplay/Units/MovingUnit.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class SetFacingDirectionCommand : public SequenceCommand {
public:
    MovingUnit* unit = nullptr;
    MovingUnit::FacingDirection facingDirection = MovingUnit::FacingDirection::Right;

    static void Describe(engine::Fields<SetFacingDirectionCommand>& f) {
        f("unit", &SetFacingDirectionCommand::unit);
        f("facingDirection", &SetFacingDirectionCommand::facingDirection);
    }

    engine::Sequence Execute() override;
    void FinishEarly() override;

private:
    void Face() const;
};

}  // namespace game

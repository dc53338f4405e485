#pragma once
// PaintingSwingCommand: swings a painting aside to show what it hides; skipping swings it too.
#include "engine/data/Fields.h"
#include "game/Interaction/PaintingSavable.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class PaintingSwingCommand : public CustomCommand {
public:
    PaintingSavable* painting = nullptr;

    static void Describe(engine::Fields<PaintingSwingCommand>& f) { f("painting", &PaintingSwingCommand::painting); }

    void Execute() override { FinishEarly(); }
    void FinishEarly() override;
};

}  // namespace game

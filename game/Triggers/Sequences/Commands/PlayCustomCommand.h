#pragma once
// PlayCustomCommand: runs a CustomCommand as one step of a sequence.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/CustomCommand.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class PlayCustomCommand : public SequenceCommand {
public:
    CustomCommand* customCommand = nullptr;

    static void Describe(engine::Fields<PlayCustomCommand>& f) {
        f("customCommand", &PlayCustomCommand::customCommand);
    }

    /// One zero-length step that calls the custom command's Execute. (A video command will also
    /// prepare its video here, at build time, so that it is ready when its step comes.)
    engine::Sequence Execute() override;
    void FinishEarly() override;
};

}  // namespace game

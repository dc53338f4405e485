#pragma once
// MoveCameraCommand: sends the camera along authored points, with or without the letterbox bars.
// A point without a target gets an empty object of its own at its position (relative to the
// command with UseLocalSpace) when the sequence is built. Skipping puts the camera on the last
// point at once. Without points the command only shows or hides the bars.
#include <vector>

#include "engine/data/Fields.h"
#include "game/Gameplay/Camera/MoveCamera.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class MoveCameraCommand : public SequenceCommand {
public:
    std::vector<MoveCamera> Targets;
    bool ShowBars = false;
    bool UseLocalSpace = false;

    static void Describe(engine::Fields<MoveCameraCommand>& f) {
        f("Targets", &MoveCameraCommand::Targets);
        f("ShowBars", &MoveCameraCommand::ShowBars);
        f("UseLocalSpace", &MoveCameraCommand::UseLocalSpace);
    }

    engine::Sequence Execute() override;
    void FinishEarly() override;

private:
    void GiveEveryPointATarget();
    void StartCameraPath() const;
};

}  // namespace game

/*
 * Works in two phases: building the sequence fills in missing point targets, and the step's
 * callback later sets the bars and hands the points to CameraFollow.
 */
#include "game/Triggers/Sequences/Commands/MoveCameraCommand.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Dialogue/CutsceneBars.h"
#include "game/Gameplay/Camera/CameraFollow.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MoveCameraCommand)

engine::Sequence MoveCameraCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    // Must come before the path starts, since StartPath receives Targets as they are then.
    GiveEveryPointATarget();
    step.AppendCallback([this] { StartCameraPath(); });
    return step;
}

void MoveCameraCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    if (!Targets.empty() && CameraFollow::Instance) CameraFollow::Instance->TeleportToFinalPointOnPath();
}

void MoveCameraCommand::GiveEveryPointATarget() {
    const glm::vec3 origin = UseLocalSpace ? transform()->position() : glm::vec3(0.0f);
    for (MoveCamera& point : Targets) {
        // A marker made by an earlier build counts as a target, so building the sequence again
        // adds no second one and leaves the first where it is.
        if (point.Target) continue;
        engine::GameObject* marker = engine::GameObject::Create(name() + " camera point", gameObject());
        // With UseLocalSpace, a command at (10, 5, 0) and a point at (2, 0, 0) put the marker at
        // (12, 5, 0). Only the position is added; the command's rotation and scale play no part.
        marker->transform()->setPosition(point.Position + origin);
        point.Target = marker->transform();
    }
}

void MoveCameraCommand::StartCameraPath() const {
    if (CutsceneBars::Instance) {
        if (ShowBars) CutsceneBars::Instance->ShowBars();
        else CutsceneBars::Instance->HideBars();
    }
    if (!Targets.empty() && CameraFollow::Instance) CameraFollow::Instance->StartPath(Targets);
}

}  // namespace game

/*
 * Starts a unit's path from a step callback and, with endSequenceOnPathEnd, ends the trigger once
 * the unit reports OnFinishPath. That report and the _waitTween time limit form a pair:
 * StartWalk() sets up both, and FinishPath() and OnDestroy() clear both.
 */
#include "game/Triggers/Sequences/Commands/MoveUnitCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MoveUnitCommand)

void MoveUnitCommand::OnDestroy() {
    // The unit may outlive this command, so its event must not keep a handler on a destroyed
    // object.
    if (unit) unit->OnFinishPath.Remove(this, &MoveUnitCommand::FinishPath);
    _waitTween.Kill();
}

engine::Sequence MoveUnitCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.AppendCallback([this] { StartWalk(); });
    return step;
}

void MoveUnitCommand::StartWalk() {
    if (!unit) {
        engine::Log::Error("MoveUnitCommand on " + name() + " names no character to walk");
        return;
    }
    if (endSequenceOnPathEnd) {
        // The step can run more than once; the old time limit must not cut the new walk short.
        _waitTween.Kill();
        _waitTween = engine::Tweens::DelayedCall(kLongestWait, [this] { FinishEarly(); }, engine::TweenTime::Unscaled)
                         .SetLink(this);
        // Removing first keeps a single subscription when the step runs again. Subscribing before
        // StartUnitPath() means that even a path that finishes at once is heard.
        unit->OnFinishPath.Remove(this, &MoveUnitCommand::FinishPath);
        unit->OnFinishPath.Add(this, &MoveUnitCommand::FinishPath);
    }
    StartUnitPath();
}

void MoveUnitCommand::StartUnitPath() const {
    std::vector<glm::vec3> points;
    points.reserve(Positions.size());
    for (const MovePosition& point : Positions) points.push_back(point.Position);
    unit->StartPath(points, endFacingDirection, IsWalking, TeleportToFinalPoint, loopPath, !dontTeleportToStart,
                    CustomSpeed);
}

void MoveUnitCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    if (!unit) return;
    // The path is handed over again because a skip can come before the step has run, when the unit
    // has no path from this command to finish.
    StartUnitPath();
    if (!loopPath) unit->TeleportToFinalPointOnPath();
}

void MoveUnitCommand::FinishPath() {
    // Unsubscribed before the trigger ends, so the unit's later paths do not end it again.
    if (unit) unit->OnFinishPath.Remove(this, &MoveUnitCommand::FinishPath);
    _waitTween.Kill();
    if (SequenceTrigger* trigger = Trigger()) trigger->End();
}

}  // namespace game

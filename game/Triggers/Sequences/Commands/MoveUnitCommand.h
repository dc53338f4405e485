#pragma once
// MoveUnitCommand: a scripted walk of a character along authored points. With
// endSequenceOnPathEnd the walk ends its trigger when it arrives, or after 15 s at the latest, by
// a teleport to its last point. Skipping starts the walk again and ends it on its last point at
// once (a looping walk just starts again).
#include <vector>

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Gameplay/Units/MovePosition.h"
#include "game/Gameplay/Units/MovingUnit.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class MoveUnitCommand : public SequenceCommand {
public:
    static constexpr float kLongestWait = 15.0f;

    MovingUnit* unit = nullptr;
    std::vector<MovePosition> Positions;
    MovingUnit::FacingDirection endFacingDirection = MovingUnit::FacingDirection::Right;
    bool IsWalking = false;
    float CustomSpeed = -1.0f;
    bool TeleportToFinalPoint = false;
    bool loopPath = false;
    bool dontTeleportToStart = false;
    bool endSequenceOnPathEnd = false;

    static void Describe(engine::Fields<MoveUnitCommand>& f) {
        f("unit", &MoveUnitCommand::unit);
        f("Positions", &MoveUnitCommand::Positions);
        f("endFacingDirection", &MoveUnitCommand::endFacingDirection);
        f("IsWalking", &MoveUnitCommand::IsWalking);
        f("CustomSpeed", &MoveUnitCommand::CustomSpeed);
        f("TeleportToFinalPoint", &MoveUnitCommand::TeleportToFinalPoint);
        f("loopPath", &MoveUnitCommand::loopPath);
        f("dontTeleportToStart", &MoveUnitCommand::dontTeleportToStart);
        f("endSequenceOnPathEnd", &MoveUnitCommand::endSequenceOnPathEnd);
    }

    void OnDestroy() override;
    engine::Sequence Execute() override;
    void FinishEarly() override;

private:
    void StartWalk();
    void StartUnitPath() const;
    void FinishPath();

    engine::Tween _waitTween;
};

}  // namespace game

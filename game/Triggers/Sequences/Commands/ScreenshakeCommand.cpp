/*
 * Passes the authored shake values to CameraFollow when the step plays, and stops shaking on a
 * skip.
 */
#include "game/Triggers/Sequences/Commands/ScreenshakeCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/Camera/CameraFollow.h"
#include "game/Gameplay/Camera/ScreenshakeStruct.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ScreenshakeCommand)

engine::Sequence ScreenshakeCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.AppendCallback([this] {
        if (!CameraFollow::Instance) return;
        // Filled inside the callback, so values changed after the sequence was built still count.
        ScreenshakeStruct shake;
        shake.time = time;
        shake.period = period;
        shake.offset = offset;
        shake.dampen = dampen;
        shake.dampenOffset = dampenOffset;
        shake.amplitude = amplitude;
        CameraFollow::Instance->Screenshake(shake);
    });
    return step;
}

void ScreenshakeCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    // The call names no particular shake, and it is made even if this command's step has not
    // played yet.
    if (CameraFollow::Instance) CameraFollow::Instance->StopScreenshake();
}

}  // namespace game

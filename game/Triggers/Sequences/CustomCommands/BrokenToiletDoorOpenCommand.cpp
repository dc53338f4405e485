/*
 * Starts the door's swing and its sound when the step runs, keeping a handle to the swing for the
 * next run.
 */
#include "game/Triggers/Sequences/CustomCommands/BrokenToiletDoorOpenCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(BrokenToiletDoorOpenCommand)

void BrokenToiletDoorOpenCommand::Execute() {
    if (!door) {
        engine::Log::Error("BrokenToiletDoorOpenCommand on " + name() + " names no door");
        return;
    }
    // Stops a swing still under way, so two tweens never turn the same door at once.
    _openTween.Kill();
    _openTween = engine::Tweens::RotateLocal(*door, glm::vec3(0.0f, -135.0f, 0.0f), 0.5f).SetEase(engine::Ease::OutBack);
    AudioService::PlaySound("audio_door_fridge_open");
}

}  // namespace game

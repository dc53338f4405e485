/*
 * Plays the sound and the animation that match Open. Execute forwards here, so running the step
 * and skipping it do the same work, and calling both repeats the sound and the animation.
 */
#include "game/Triggers/Sequences/CustomCommands/DoorAnimationCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DoorAnimationCommand)

void DoorAnimationCommand::FinishEarly() {
    if (!door) {
        engine::Log::Error("DoorAnimationCommand on " + name() + " names no door");
        return;
    }
    if (Open) {
        AudioService::PlaySound("audio_velt2_freddy_door_open");
        door->OpenDoorAnimation(false, false);
    } else {
        AudioService::PlaySound("audio_velt2_freddy_door_close");
        door->CloseDoorAnimation(false);
    }
}

}  // namespace game

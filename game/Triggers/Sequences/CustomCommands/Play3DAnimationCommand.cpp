/*
 * Starts the named animator state on each call, whether from the step or a skip; a missing
 * animator is only logged.
 */
#include "game/Triggers/Sequences/CustomCommands/Play3DAnimationCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(Play3DAnimationCommand)

void Play3DAnimationCommand::FinishEarly() {
    if (animator) animator->Play(animationName);
    else engine::Log::Error("Play3DAnimationCommand on " + name() + " names no animator");
}

}  // namespace game

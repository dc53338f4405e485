/*
 * Hands musicType to AudioService from a callback on unscaled time, so a stopped game clock does
 * not delay the switch.
 */
#include "game/Triggers/Sequences/Commands/PlayMusicCommand.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PlayMusicCommand)

engine::Sequence PlayMusicCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.SetUnscaled();
    step.AppendCallback([this] { AudioService::SetMusicType(musicType); });
    return step;
}

}  // namespace game

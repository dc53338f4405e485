/*
 * Plays a sound and keeps its handle in soundInstance, through which another command's soundToStop
 * can later stop it. The step runs on unscaled time, so it also works while game time stands
 * still.
 */
#include "game/Triggers/Sequences/Commands/PlaySoundCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioClipSO.h"
#include "game/Audio/AudioService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PlaySoundCommand)

void PlaySoundCommand::Describe(engine::Fields<PlaySoundCommand>& f) {
    f("sound", &PlaySoundCommand::sound);
    f("stopSound", &PlaySoundCommand::stopSound);
    f("soundToStop", &PlaySoundCommand::soundToStop);
    f("fadeTime", &PlaySoundCommand::fadeTime);
}

engine::Sequence PlaySoundCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.SetUnscaled();
    step.AppendCallback([this] { Act(); });
    return step;
}

void PlaySoundCommand::Act() {
    // Stopping needs the other command's handle, which is set once that command has played its
    // sound.
    if (stopSound && soundToStop && soundToStop->soundInstance) {
        AudioService::StopSound(soundToStop->soundInstance, fadeTime);
        return;
    }
    // Playing again replaces the handle, so a later stop reaches the newest sound.
    if (sound) soundInstance = AudioService::PlaySound(sound);
}

}  // namespace game

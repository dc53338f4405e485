/*
 * Plays or stops a particle effect from a step callback, and on a skip brings the effect to the
 * state the sequence would have left.
 */
#include "game/Triggers/Sequences/Commands/PlayParticleSystemCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PlayParticleSystemCommand)

engine::Sequence PlayParticleSystemCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.AppendCallback([this] {
        if (!particles) {
            engine::Log::Error("PlayParticleSystemCommand on " + name() + " names no particle effect");
            return;
        }
        if (Stop) StopIfPlaying();
        else particles->Play();
    });
    return step;
}

void PlayParticleSystemCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    if (!particles) return;
    // The skip may come after the step has played, so a looping effect that already runs is not
    // started again.
    if (Stop) StopIfPlaying();
    else if (particles->loop && !particles->IsPlaying()) particles->Play();
}

// Callers check particles first; this method uses it unchecked.
void PlayParticleSystemCommand::StopIfPlaying() const {
    if (particles->IsPlaying()) particles->Stop();
}

}  // namespace game

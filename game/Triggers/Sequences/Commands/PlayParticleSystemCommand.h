#pragma once
// PlayParticleSystemCommand: starts a particle effect, or with Stop ends a playing one, as one
// step of a sequence. Skipping starts a looping effect (a one-shot burst is not replayed) or stops.
#include "engine/data/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class PlayParticleSystemCommand : public SequenceCommand {
public:
    engine::ParticleSystem* particles = nullptr;
    bool Stop = false;

    static void Describe(engine::Fields<PlayParticleSystemCommand>& f) {
        f("particles", &PlayParticleSystemCommand::particles);
        f("Stop", &PlayParticleSystemCommand::Stop);
    }

    engine::Sequence Execute() override;
    void FinishEarly() override;

private:
    void StopIfPlaying() const;
};

}  // namespace game

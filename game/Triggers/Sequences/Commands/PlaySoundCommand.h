#pragma once
// PlaySoundCommand: plays a sound at the detective as one step of a sequence, or stops the sound
// another PlaySoundCommand started. Skipping the sequence plays nothing.
#include "engine/data/Fields.h"
#include "game/Audio/AudioClipHandle.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class AudioClipSO;

class PlaySoundCommand : public SequenceCommand {
public:
    AudioClipSO* sound = nullptr;
    bool stopSound = false;
    PlaySoundCommand* soundToStop = nullptr;
    float fadeTime = 0.0f;
    AudioClipHandle soundInstance;
    static void Describe(engine::Fields<PlaySoundCommand>& f);

    engine::Sequence Execute() override;

private:
    void Act();
};

}  // namespace game

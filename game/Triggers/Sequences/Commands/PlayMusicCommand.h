#pragma once
// PlayMusicCommand: switches the music track as one step of a sequence. Skipping the sequence
// leaves the track as it is.
#include "engine/data/Fields.h"
#include "game/Audio/AudioService.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class PlayMusicCommand : public SequenceCommand {
public:
    AudioService::MusicType musicType = AudioService::MusicType::None;
    static void Describe(engine::Fields<PlayMusicCommand>& f) { f("musicType", &PlayMusicCommand::musicType); }

    engine::Sequence Execute() override;
};

}  // namespace game

#pragma once
// PlayArrestCommand: plays the arrest finale from a scripted sequence and ends `sequenceTrigger`
// (when set) once it has finished. The finale cannot be skipped: skipping the sequence leaves it
// playing.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class ArrestVideoPlayer;
class SequenceTrigger;

class PlayArrestCommand : public CustomCommand {
public:
    ArrestVideoPlayer* videoPlay = nullptr;
    SequenceTrigger* sequenceTrigger = nullptr;

    static void Describe(engine::Fields<PlayArrestCommand>& f);

    void Execute() override;
    void FinishEarly() override {}

private:
    void OnFinaleFinished();
};

}  // namespace game

#pragma once
// PlayVideoCommand: plays a cutscene video from a scripted sequence and ends `sequenceTrigger`
// (when set) once the video has finished. Skipping the sequence stops the video, which ends the
// sequence the same way.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class SequenceTrigger;
class VideoPlay;

class PlayVideoCommand : public CustomCommand {
public:
    VideoPlay* videoPlay = nullptr;
    SequenceTrigger* sequenceTrigger = nullptr;

    static void Describe(engine::Fields<PlayVideoCommand>& f);

    void Execute() override;
    void FinishEarly() override;

private:
    void OnVideoFinished();
};

}  // namespace game

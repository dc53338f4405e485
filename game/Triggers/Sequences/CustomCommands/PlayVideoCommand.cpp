/*
 * Starts the video and ends the trigger from its OnFinished handler. Without a video the handler
 * is called directly, so the trigger is not left waiting.
 */
#include "game/Triggers/Sequences/CustomCommands/PlayVideoCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"
#include "game/Videos/VideoPlay.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PlayVideoCommand)

void PlayVideoCommand::Describe(engine::Fields<PlayVideoCommand>& f) {
    f("videoPlay", &PlayVideoCommand::videoPlay);
    f("sequenceTrigger", &PlayVideoCommand::sequenceTrigger);
}

void PlayVideoCommand::Execute() {
    if (!videoPlay) {
        engine::Log::Error("PlayVideoCommand on " + name() + " names no video");
        OnVideoFinished();
        return;
    }
    // Removing first keeps a single subscription when the step runs again before the video has
    // finished.
    videoPlay->OnFinished.Remove(this, &PlayVideoCommand::OnVideoFinished);
    videoPlay->OnFinished.Add(this, &PlayVideoCommand::OnVideoFinished);
    videoPlay->Play();
}

void PlayVideoCommand::FinishEarly() {
    // Does not end the trigger itself; that is left to OnVideoFinished.
    if (videoPlay) videoPlay->Stop();
}

void PlayVideoCommand::OnVideoFinished() {
    if (videoPlay) videoPlay->OnFinished.Remove(this, &PlayVideoCommand::OnVideoFinished);
    if (sequenceTrigger) sequenceTrigger->End();
}

}  // namespace game

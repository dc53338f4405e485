/*
 * Starts the finale and listens for its OnFinished, whose handler unsubscribes and ends the
 * trigger. Without a finale the handler is called directly, so the trigger still ends.
 */
#include "game/Triggers/Sequences/CustomCommands/PlayArrestCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"
#include "game/Videos/ArrestVideoPlayer.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PlayArrestCommand)

void PlayArrestCommand::Describe(engine::Fields<PlayArrestCommand>& f) {
    f("videoPlay", &PlayArrestCommand::videoPlay);
    f("sequenceTrigger", &PlayArrestCommand::sequenceTrigger);
}

void PlayArrestCommand::Execute() {
    if (!videoPlay) {
        engine::Log::Error("PlayArrestCommand on " + name() + " names no finale");
        OnFinaleFinished();
        return;
    }
    // Removing before adding keeps a single subscription if the step runs again; subscribing
    // before Play catches a finish raised during it.
    videoPlay->OnFinished.Remove(this, &PlayArrestCommand::OnFinaleFinished);
    videoPlay->OnFinished.Add(this, &PlayArrestCommand::OnFinaleFinished);
    videoPlay->Play();
}

void PlayArrestCommand::OnFinaleFinished() {
    if (videoPlay) videoPlay->OnFinished.Remove(this, &PlayArrestCommand::OnFinaleFinished);
    if (sequenceTrigger) sequenceTrigger->End();
}

}  // namespace game

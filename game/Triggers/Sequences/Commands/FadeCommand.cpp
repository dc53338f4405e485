/*
 * Plays one of two fades when the sequence reaches its callback: the screen-wide FadeAnimation, or
 * the dark layer that CutsceneBackground() finds. The callback only starts the fade; nothing here
 * makes the sequence wait until start, hold and end have passed. Both playing and skipping look
 * the layer up afresh, so a box that appears after the sequence is built is still found.
 */
#include "game/Triggers/Sequences/Commands/FadeCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Canvas.h"  // FadeAnimation describes its canvas and images
#include "engine/ui/Image.h"
#include "game/Dialogue/DialogueCutscene.h"
#include "game/Dialogue/DialogueCutsceneBackground.h"
#include "game/Dialogue/DialogueService.h"
#include "game/UI/Scripts/CanvasFinder.h"
#include "game/Utility/FadeAnimation.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(FadeCommand)

engine::Sequence FadeCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.AppendCallback([this] { PlayFade(); });
    return step;
}

void FadeCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    if (!cutsceneBackground) return;
    if (DialogueCutsceneBackground* background = CutsceneBackground()) background->CancelFade();
}

void FadeCommand::PlayFade() const {
    if (!cutsceneBackground) {
        if (FadeAnimation::Instance)
            FadeAnimation::Instance->Play(start, hold, end, sortingOrder, white, true, resetColorAlpha);
        // Returning here keeps a missing FadeAnimation silent, while a missing cutscene layer
        // below is logged.
        return;
    }
    if (DialogueCutsceneBackground* background = CutsceneBackground()) background->Fade(start, hold, end);
    else engine::Log::Error("FadeCommand on " + name() + " finds no cutscene box to darken");
}

DialogueCutsceneBackground* FadeCommand::CutsceneBackground() {
    DialogueService* service = DialogueService::Instance.get();
    // The scene's box is stored in the service, not just used once, so later readers of
    // dialogueCutscene get it too. A box already set is kept.
    if (service && !service->dialogueCutscene && CanvasFinder::Instance)
        service->dialogueCutscene = CanvasFinder::Instance->cutscene;
    BaseDialogue* box = service ? service->dialogueCutscene.get() : nullptr;
    // Covers the case without a service: the box is used but stored nowhere.
    if (!box && CanvasFinder::Instance) box = CanvasFinder::Instance->cutscene.get();
    // The cast gives null both for no box and for a box of another kind, so callers have a single
    // null case to handle.
    auto* cutscene = dynamic_cast<DialogueCutscene*>(box);
    return cutscene ? cutscene->background : nullptr;
}

}  // namespace game

/*
 * Hides the current dialogue box through one static helper, called both by the step's callback and
 * by a skip.
 */
#include "game/Triggers/Sequences/Commands/HideConversationCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/Dialogue/DialogueService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(HideConversationCommand)

engine::Sequence HideConversationCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.AppendCallback([] { HideBox(); });
    return step;
}

void HideConversationCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    HideBox();
}

void HideConversationCommand::HideBox() {
    // Tested when the step runs, not when the sequence is built, so a conversation begun in
    // between counts.
    if (!DialogueService::InDialogue || !DialogueService::Instance) return;
    BaseDialogue* box = DialogueService::Instance->CurrentDialogue.get();
    if (box && !box->CanEnd()) box->HideConversation(false);
}

}  // namespace game

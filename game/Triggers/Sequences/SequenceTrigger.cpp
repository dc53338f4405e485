/*
 * Joins its commands' steps into one tween sequence, in list order, and plays it. A top-level
 * trigger builds it when enabled and, if EndsOnSequenceFinish is set, ends when it completes; a
 * nested one hands it to the outer trigger as a step. Kill and PlayToSkip cut the sequence short
 * and reach the same End.
 */
#include "game/Triggers/Sequences/SequenceTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Interaction/InteractObject.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/DebugService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SequenceTrigger)

int SequenceTrigger::OpenMenu = -1;

// The request is static, so one left pending would otherwise carry over into the next run.
CASEBOOK_RESET_EACH_RUN([] { SequenceTrigger::OpenMenu = -1; })

void SequenceTrigger::Describe(engine::Fields<SequenceTrigger>& f) {
    f("SubSequence", &SequenceTrigger::SubSequence);
    f("SubStateCheck", &SequenceTrigger::SubStateCheck);
    f("EndsOnSequenceFinish", &SequenceTrigger::EndsOnSequenceFinish);
    f("DisableInputOnStart", &SequenceTrigger::DisableInputOnStart);
    f("Commands", &SequenceTrigger::Commands);
}

engine::Sequence SequenceTrigger::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.Append(CreateSequence(false));
    return step;
}

void SequenceTrigger::OnEnable() {
    if (!SubSequence) CreateSequence(EndsOnSequenceFinish);
}

void SequenceTrigger::OnDisable() {
    if (_sequence.IsActive()) _sequence.Kill(false);
    TriggerService::InCutscene = false;
}

engine::Sequence SequenceTrigger::CreateSequence(bool end) {
    _finishingEarly = false;
    _sequence = engine::Tweens::CreateSequence();
    _sequence.SetLink(this);
    for (const engine::Ref<SequenceCommand>& entry : Commands) {
        SequenceCommand* command = entry.get();
        if (!command) {
            engine::Log::Error("trigger " + name() + " has an empty command entry");
            continue;
        }
        // Execute only builds the step here; the command acts later, when the sequence reaches it.
        if (IsIncluded(*command)) _sequence.Append(command->Execute());
    }
    if (end && !SubSequence) _sequence.OnComplete([this] { End(); });
    // The lock takes hold while the sequence is built, not when its first step plays. For a nested
    // trigger that is when the outer one is built.
    if (DisableInputOnStart && !DialogueService::InDialogue) ApplyInputLock();
    return _sequence;
}

// A nested trigger's condition is read once, when the outer sequence is built.
bool SequenceTrigger::IsIncluded(SequenceCommand& command) const {
    auto* nested = dynamic_cast<SequenceTrigger*>(&command);
    if (!nested) return true;
    if (!nested->SubStateCheck) {
        engine::Log::Error("nested trigger " + nested->name() + " in " + name() + " has no SubStateCheck");
        return true;
    }
    return nested->SubStateCheck->Output();
}

void SequenceTrigger::ApplyInputLock() const {
    if (PlayerUnit::Instance) PlayerUnit::Instance->DisableInput();
    MenuService::CutsceneForceNoMenu = true;
    MenuService::HideHud(true);
    InteractObject::DisableInteractions(true);
}

void SequenceTrigger::LiftInputLock() const {
    if (PlayerUnit::Instance) PlayerUnit::Instance->EnableInput();
    MenuService::CutsceneForceNoMenu = false;
    MenuService::HideHud(false);
    InteractObject::DisableInteractions(false);
}

void SequenceTrigger::End() {
    DebugService::Log("Finished trigger: " + name());
    // A live conversation keeps the lock; its own end lifts it.
    if (DisableInputOnStart && !DialogueService::InDialogue) LiftInputLock();
    // Disabled before Completed is raised, so a listener that enables the trigger again is not
    // undone.
    setEnabled(false);
    Completed.Invoke();
    TryOpenMenuFromCommand();
}

void SequenceTrigger::Kill(bool finishEarlyCommands) {
    _finishingEarly = true;
    // Cleared first so that completing the sequence cannot call End ahead of the commands'
    // FinishEarly.
    _sequence.ClearOnComplete();
    _sequence.Kill(true);
    if (finishEarlyCommands)
        for (const engine::Ref<SequenceCommand>& command : Commands)
            if (command) command->FinishEarly();
    End();
}

void SequenceTrigger::PlayToSkip() {
    // Building first runs each included command's Execute, which clears its _finishedEarlyOnce
    // before Kill finishes it.
    CreateSequence(EndsOnSequenceFinish);
    Kill(true);
}

void SequenceTrigger::Pause() { _sequence.Pause(); }

void SequenceTrigger::Play() { _sequence.Play(); }

void SequenceTrigger::TryOpenMenuFromCommand() {
    // -1 means no request, since 0 is a valid page.
    if (OpenMenu == -1) return;
    // A request the menu service turns down stays set, so the next trigger to end tries it again.
    if (MenuService::OpenPlayerMenuOnSpecificPage(OpenMenu)) OpenMenu = -1;
}

}  // namespace game

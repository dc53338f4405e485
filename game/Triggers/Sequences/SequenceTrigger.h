#pragma once
// SequenceTrigger: a named scene trigger holding an ordered list of commands, run as one tween
// sequence on game time (it stands still while the game is paused).
//
// Enabling the component (while it is not a sub-sequence) builds and starts its sequence; the
// first actions run at the next tween update. A nested trigger in the list is included only when
// its SubStateCheck holds at build time, and contributes its whole sequence as one step. End
// lifts the input lock, disables the component (which kills a still-running sequence without
// completion and clears TriggerService::InCutscene), raises Completed and opens a pending journal
// page. Kill stops the trigger at once: the completion callback is removed, the sequence jumps
// to its end (tweens to their end values; actions of steps not reached do not run), then
// optionally FinishEarly on every command in list order, then End.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class SequenceTrigger : public SequenceCommand {
public:
    /// Only ever run inside another trigger: enabling it does not start it, its end ends nothing.
    bool SubSequence = false;
    /// Whether the trigger is included when it stands in another trigger's list.
    StateCheck* SubStateCheck = nullptr;
    bool EndsOnSequenceFinish = true;
    /// While it runs: no gameplay input, no menu, no HUD, no world interactions.
    bool DisableInputOnStart = false;
    /// The journal page to open when the current sequence or conversation ends; -1 none.
    static int OpenMenu;
    std::vector<engine::Ref<SequenceCommand>> Commands;
    engine::Sequence _sequence;
    engine::Event<> Completed;

    static void Describe(engine::Fields<SequenceTrigger>& f);

    engine::Sequence Execute() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual engine::Sequence CreateSequence(bool end);

    void End();
    void Kill(bool finishEarlyCommands);
    void PlayToSkip();
    void Pause();
    void Play();
    bool IsFinishingEarly() const { return _finishingEarly; }
    static void TryOpenMenuFromCommand();

private:
    bool IsIncluded(SequenceCommand& command) const;
    void ApplyInputLock() const;
    void LiftInputLock() const;

    bool _finishingEarly = false;
};

}  // namespace game

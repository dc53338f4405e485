#pragma once
// SequenceCommand: the base of every command that contributes a step to a scripted sequence.
//
// Execute builds the command's step as a new tween sequence (as a rule one zero-length step whose
// action performs the command) and clears _finishedEarlyOnce; the command acts when the trigger's
// sequence reaches the step. FinishEarly applies the command's end state at once and sets
// _finishedEarlyOnce, so a command whose effect must not repeat can tell that it has acted since
// its step was built. A step is tied to its command: it is skipped once the command is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace game {

class SequenceTrigger;

class SequenceCommand : public engine::Behaviour {
public:
    virtual engine::Sequence Execute();
    virtual void FinishEarly();

    /// The trigger that owns the command: the nearest one on its object or its ancestors.
    SequenceTrigger* Trigger();
    void SetTrigger(SequenceTrigger* trigger);

    bool finishedEarlyOnce() const { return _finishedEarlyOnce; }

protected:
    engine::Ref<SequenceTrigger> _trigger;
    bool _finishedEarlyOnce = false;
};

}  // namespace game

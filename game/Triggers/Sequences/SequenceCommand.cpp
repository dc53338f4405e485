/*
 * Gives derived commands an empty sequence to fill and tracks whether they were finished early
 * since it was built.
 */
#include "game/Triggers/Sequences/SequenceCommand.h"

#include "engine/tween/Tweens.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"

namespace game {

engine::Sequence SequenceCommand::Execute() {
    _finishedEarlyOnce = false;
    engine::Sequence step = engine::Tweens::CreateSequence();
    step.SetLink(this);
    return step;
}

void SequenceCommand::FinishEarly() { _finishedEarlyOnce = true; }

SequenceTrigger* SequenceCommand::Trigger() {
    // Searched for only while the Ref is empty, so a trigger given through SetTrigger takes
    // precedence.
    if (!_trigger) _trigger = GetComponentInParent<SequenceTrigger>();
    return _trigger.get();
}

void SequenceCommand::SetTrigger(SequenceTrigger* trigger) { _trigger = trigger; }

}  // namespace game

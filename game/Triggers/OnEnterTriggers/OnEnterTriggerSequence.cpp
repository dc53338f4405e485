/*
 * Starts the linked sequence by one of two routes, and reports false when there is none, so the
 * volume does not count as fired.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterTriggerSequence.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"
#include "game/Triggers/Sequences/TriggerService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterTriggerSequence)

bool OnEnterTriggerSequence::OnEnter() {
    OnEnterTrigger::OnEnter();
    if (!sequence) {
        engine::Log::Warning("trigger volume " + gameObject()->path() + " has no sequence to play");
        return false;
    }
    // The service receives the object's name, not the pointer, so that name is what selects the
    // trigger.
    if (overridePlay) sequence->setEnabled(true);
    else TriggerService::PlayTrigger(sequence->gameObject()->name());
    return true;
}

}  // namespace game

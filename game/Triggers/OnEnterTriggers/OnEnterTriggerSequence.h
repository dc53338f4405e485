#pragma once
// OnEnterTriggerSequence: a volume that plays a scene trigger. Normally the trigger is played
// through the trigger service and becomes the current scripted sequence; with overridePlay the
// trigger's component is switched on directly, so it runs by itself without holding the game in
// a cutscene.
#include "engine/data/Fields.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"

namespace game {

class SequenceTrigger;

class OnEnterTriggerSequence : public OnEnterTrigger {
public:
    SequenceTrigger* sequence = nullptr;
    bool overridePlay = false;

    static void Describe(engine::Fields<OnEnterTriggerSequence>& f) {
        f.Inherit<OnEnterTrigger>();
        f("sequence", &OnEnterTriggerSequence::sequence);
        f("overridePlay", &OnEnterTriggerSequence::overridePlay);
    }

protected:
    bool OnEnter() override;
};

}  // namespace game

#pragma once
// OnEnterPushable: the volume in front of a bin or a pen holder; walking into it topples the prop.
#include "engine/data/Fields.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"
#include "game/Gameplay/Units/ScriptedPushUnit.h"

namespace game {

class OnEnterPushable : public OnEnterTrigger {
public:
    ScriptedPushUnit* pushableUnit = nullptr;

    static void Describe(engine::Fields<OnEnterPushable>& f) {
        f.Inherit<OnEnterTrigger>();
        f("pushableUnit", &OnEnterPushable::pushableUnit);
    }

protected:
    bool OnEnter() override;
};

}  // namespace game

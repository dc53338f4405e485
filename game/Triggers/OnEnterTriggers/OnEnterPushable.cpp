/*
 * Starts the linked prop's push animation on entry, if one is set, and returns the base trigger's
 * answer.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterPushable.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/Units/ScriptedPushUnit.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterPushable)

bool OnEnterPushable::OnEnter() {
    if (pushableUnit) pushableUnit->PushAnimation();
    return OnEnterTrigger::OnEnter();
}

}  // namespace game

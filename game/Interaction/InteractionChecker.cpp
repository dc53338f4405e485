#include "game/Interaction/InteractionChecker.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "game/Interaction/InteractObject.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InteractionChecker)

void InteractionChecker::AddToQueue(InteractObject* trigger) {
    if (trigger) _lockingTriggers.emplace_back(trigger);
}

void InteractionChecker::RemoveFromQueue(InteractObject* trigger) {
    std::erase_if(_lockingTriggers, [trigger](const engine::Ref<InteractObject>& queued) { return queued == trigger; });
}

void InteractionChecker::ClearAll() { _lockingTriggers.clear(); }

}  // namespace game

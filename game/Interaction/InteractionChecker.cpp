/*
 * Holds a queue of references and one current target, and moves the target when either changes.
 * Entering the queue locks a target only if none is current; removing the current one closes it
 * and hands over to the front of the queue. Between these events Update lets distance decide.
 * `Interacting` is static, so other code can read it without holding the component.
 */
#include "game/Interaction/InteractionChecker.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/RunStatics.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Interaction/InteractObject.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InteractionChecker)

bool InteractionChecker::Interacting = false;

// A static outlives its component, so a run that ended beside an object would otherwise start with
// the flag set.
CASEBOOK_RESET_EACH_RUN([] { InteractionChecker::Interacting = false; })

void InteractionChecker::AddToQueue(InteractObject* trigger) {
    if (!trigger) return;
    if (std::find(_lockingTriggers.begin(), _lockingTriggers.end(), trigger) != _lockingTriggers.end()) return;
    _lockingTriggers.emplace_back(trigger);
    LockInteracting(trigger);
}

void InteractionChecker::RemoveFromQueue(InteractObject* trigger) {
    // The entry must go before the unlock: UnlockInteracting locks whatever is at the front and
    // could pick this same trigger again.
    std::erase_if(_lockingTriggers, [trigger](const engine::Ref<InteractObject>& queued) { return queued == trigger; });
    if (trigger && _currentTrigger == trigger) UnlockInteracting(trigger);
}

void InteractionChecker::LockInteracting(InteractObject* trigger) {
    if (_currentTrigger) return;
    _currentTrigger = trigger;
    Interacting = true;
    trigger->AllowInteraction();
}

void InteractionChecker::UnlockInteracting(InteractObject* trigger) {
    trigger->CloseInteraction();
    _currentTrigger = nullptr;
    Interacting = false;
    if (!_lockingTriggers.empty() && _lockingTriggers.front()) LockInteracting(_lockingTriggers.front().get());
}

void InteractionChecker::ClearAll() {
    // Emptied first, so that the unlock below finds no successor to lock.
    _lockingTriggers.clear();
    if (InteractObject* current = _currentTrigger.get()) UnlockInteracting(current);
    // Covers a current target that is already gone, for which no unlock ran.
    _currentTrigger = nullptr;
    Interacting = false;
}

void InteractionChecker::Update() {
    const PlayerUnit* player = PlayerUnit::Instance.get();
    if ((player && player->DisableMovement) || InteractObject::DisabledInteraction) return;
    if (_lockingTriggers.size() < 2) return;
    PickNearest();
}

void InteractionChecker::PickNearest() {
    // The front entry stays the choice when every queued object is low-priority.
    InteractObject* best = _lockingTriggers.front().get();
    // Compared with squared distances, so it reaches just under 100 units.
    float bestDistance = 9999.0f;
    const glm::vec3 here = transform()->position();
    for (const engine::Ref<InteractObject>& queued : _lockingTriggers) {
        if (!queued) {
            // A queued object that is gone empties the queue; the current target stays as it is.
            _lockingTriggers.clear();
            return;
        }
        if (queued->LowPriority) continue;
        const glm::vec3 offset = queued->transform()->position() - here;
        const float distance = glm::dot(offset, offset);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = queued.get();
        }
    }
    if (best == _currentTrigger.get()) return;
    if (InteractObject* current = _currentTrigger.get()) {
        // A switch bypasses UnlockInteracting, so `Interacting` stays true throughout.
        current->SetEnteredByPlayer(false);
        if (!current->hidden()) current->HideMessage();
    }
    best->AllowInteraction();
    _currentTrigger = best;
}

}  // namespace game

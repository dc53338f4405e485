#pragma once
// InteractionChecker (the part the area change needs): the detective's queue of interactable
// objects it stands beside, in order of entry. Choosing the nearest target and locking join this
// class with the interaction system proper.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class InteractObject;

class InteractionChecker : public engine::Behaviour {
public:
    void AddToQueue(InteractObject* trigger);
    void RemoveFromQueue(InteractObject* trigger);
    /// Empties the queue.
    void ClearAll();
    int GetLockingTriggerCount() const { return static_cast<int>(_lockingTriggers.size()); }

    std::vector<engine::Ref<InteractObject>> _lockingTriggers;
};

}  // namespace game

#pragma once
// InteractionChecker: the detective's queue of interactable objects it stands beside, in order of
// entry, and the one current target among them. The first queued object is current from the
// moment it enters; each frame, among two or more queued objects, the nearest one that is not
// low-priority takes over (ties: the earlier in the queue). Nothing is re-chosen while the
// detective cannot move or interactions are globally off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class InteractObject;

class InteractionChecker : public engine::Behaviour {
public:
    /// A current target exists.
    static bool Interacting;

    void Update() override;

    void AddToQueue(InteractObject* trigger);
    void RemoveFromQueue(InteractObject* trigger);
    void LockInteracting(InteractObject* trigger);
    void UnlockInteracting(InteractObject* trigger);
    /// Empties the queue and unlocks the current target (its prompt hides).
    void ClearAll();
    int GetLockingTriggerCount() const { return static_cast<int>(_lockingTriggers.size()); }
    InteractObject* CurrentTrigger() const { return _currentTrigger.get(); }

    std::vector<engine::Ref<InteractObject>> _lockingTriggers;

private:
    void PickNearest();

    engine::Ref<InteractObject> _currentTrigger;
};

}  // namespace game

/*
 * Sets the wading flags on entry and clears them on exit, for whichever walker isFreddy() points
 * to at that event.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterWater.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/Units/CrocUnit.h"
#include "game/Gameplay/Units/PlayerUnit.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OnEnterWater)

MovingUnit* OnEnterWater::Walker() const {
    if (isFreddy()) return CrocUnit::Instance.get();
    return PlayerUnit::Instance.get();
}

bool OnEnterWater::OnEnter() {
    OnEnterTrigger::OnEnter();
    // The height is shared by all walkers, so the pond entered last decides it; plain water leaves
    // it unchanged.
    if (IsPond) MovingUnit::PondHeight = PondHeight;
    if (MovingUnit* walker = Walker()) {
        walker->InWater = true;
        walker->InPond = IsPond;
    }
    return true;
}

void OnEnterWater::OnExit() {
    OnEnterTrigger::OnExit();
    // The base class has already recorded who is leaving, so the flags are cleared on that walker.
    if (MovingUnit* walker = Walker()) {
        walker->InWater = false;
        walker->InPond = false;
    }
}

}  // namespace game

/*
 * Evaluates one flag entry on its own, so that each entry in a list can carry a different
 * negation.
 */
#include "game/BoolsAndChecks/CheckScripts/CheckBoolComponent.h"

#include "game/BoolsAndChecks/CheckScripts/FlagReading.h"

namespace game {

bool CheckBoolComponent::Passes() const { return FlagReading::Read(stateBool) != negate; }

void CheckBoolComponent::Describe(engine::Fields<CheckBoolComponent>& f) {
    f("stateBool", &CheckBoolComponent::stateBool);
    f("negate", &CheckBoolComponent::negate);
}

}  // namespace game

/*
 * Compares the inventory's present count with `count` and flips the result when `negate` is set:
 * owning 2 with GreaterThan 1 and `negate` gives false.
 */
#include "game/BoolsAndChecks/CheckScripts/HasItemCheck.h"

#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"

namespace game {

bool HasItemCheck::Output() const {
    return StateCheck::CalculateOperation(operation, PlayerInventory::GetItemCount(item), count) != negate;
}

void HasItemCheck::Describe(engine::Fields<HasItemCheck>& f) {
    f("item", &HasItemCheck::item);
    f("operation", &HasItemCheck::operation);
    f("count", &HasItemCheck::count);
    f("negate", &HasItemCheck::negate);
}

}  // namespace game

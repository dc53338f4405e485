/*
 * Compares the number of an item the player owns with a set count, asking the inventory anew at
 * each evaluation.
 */
#include "game/BoolsAndChecks/CheckScripts/CheckForItemInInventory.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"

namespace game {

bool CheckForItemInInventory::Output() const {
    // Negate flips the result of the comparison, not the count. The item is passed on without a
    // null test.
    return CalculateOperation(operation, PlayerInventory::GetItemCount(item), count) != negate;
}

void CheckForItemInInventory::Describe(engine::Fields<CheckForItemInInventory>& f) {
    f("item", &CheckForItemInInventory::item);
    f("operation", &CheckForItemInInventory::operation);
    f("count", &CheckForItemInInventory::count);
    f("negate", &CheckForItemInInventory::negate);
}

CASEBOOK_REGISTER_RECORD(CheckForItemInInventory)

}  // namespace game

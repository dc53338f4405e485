/*
 * Joins several item checks into one condition; each entry decides for itself through its own
 * Output.
 */
#include "game/BoolsAndChecks/CheckScripts/CheckForItemsInInventory.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"

namespace game {

bool CheckForItemsInInventory::Output() const {
    // Stops at the first entry that fails; an empty list holds.
    return std::all_of(items.begin(), items.end(), [](const HasItemCheck& entry) { return entry.Output(); });
}

void CheckForItemsInInventory::Describe(engine::Fields<CheckForItemsInInventory>& f) {
    f("items", &CheckForItemsInInventory::items);
}

CASEBOOK_REGISTER_RECORD(CheckForItemsInInventory)

}  // namespace game

#pragma once
#include "engine/data/Fields.h"
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"

namespace game {

/// One entry of a CheckForItemsInInventory: compare(owned count, operation, count) XOR negate.
class HasItemCheck {
public:
    InventoryItem* item = nullptr;
    StateCheck::StateOperation operation = StateCheck::StateOperation::LessThan;
    int count = 0;
    bool negate = false;

    bool Output() const;
    static void Describe(engine::Fields<HasItemCheck>& f);
};

}  // namespace game

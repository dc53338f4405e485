#pragma once
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"

namespace game {

/// compare(owned count of `item`, `operation`, `count`) XOR `negate`.
class CheckForItemInInventory : public StateCheck {
public:
    InventoryItem* item = nullptr;
    StateOperation operation = StateOperation::LessThan;
    int count = 0;
    bool negate = false;

    bool Output() const override;
    static void Describe(engine::Fields<CheckForItemInInventory>& f);
};

}  // namespace game

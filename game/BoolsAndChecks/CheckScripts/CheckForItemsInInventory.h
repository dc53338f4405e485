#pragma once
#include <vector>

#include "game/BoolsAndChecks/CheckScripts/HasItemCheck.h"
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

/// True when every entry passes; an empty list is true.
class CheckForItemsInInventory : public StateCheck {
public:
    std::vector<HasItemCheck> items;

    bool Output() const override;
    static void Describe(engine::Fields<CheckForItemsInInventory>& f);
};

}  // namespace game

#pragma once
// BaseInventoryVerticalMenu: a scrolled list of inventory rows, one per item of the list it is
// set up with.
#include <map>
#include <utility>
#include <vector>

#include "game/InputSystemPlus/UI/Menus/BaseScrollGridMenu.h"

namespace game {

class InventoryItem;
class VerticalInventoryButton;

class BaseInventoryVerticalMenu : public BaseScrollGridMenu {
public:
    std::map<std::pair<int, int>, VerticalInventoryButton*> inventorySlots;

    static void Describe(engine::Fields<BaseInventoryVerticalMenu>& f);

    void SetupGrid(const std::vector<const InventoryItem*>& entries);
};

}  // namespace game

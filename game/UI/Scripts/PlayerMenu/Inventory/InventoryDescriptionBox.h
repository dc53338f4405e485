#pragma once
// InventoryDescriptionBox: the description box of the inventory screens; the base box as it is.
#include "game/UI/Scripts/PlayerMenu/MenuDescriptionBox.h"

namespace game {

class InventoryDescriptionBox : public MenuDescriptionBox {
public:
    static void Describe(engine::Fields<InventoryDescriptionBox>& f) { f.Inherit<MenuDescriptionBox>(); }
};

}  // namespace game

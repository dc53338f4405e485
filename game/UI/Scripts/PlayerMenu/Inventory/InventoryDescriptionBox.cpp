/*
 * Registers the inventory description box as a component, without behaviour of its own.
 */
#include "game/UI/Scripts/PlayerMenu/Inventory/InventoryDescriptionBox.h"

#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InventoryDescriptionBox)

}  // namespace game

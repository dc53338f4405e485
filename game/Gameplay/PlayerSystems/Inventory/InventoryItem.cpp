#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void InventoryItem::Describe(engine::Fields<InventoryItem>& f) {
    f("nameKey", &InventoryItem::nameKey);
    f("descriptionKey", &InventoryItem::descriptionKey);
    f("flavorKey", &InventoryItem::flavorKey);
    f("itemType", &InventoryItem::itemType);
    f("inventorySprite", &InventoryItem::inventorySprite);
    f("wordType", &InventoryItem::wordType);
}

CASEBOOK_REGISTER_RECORD(InventoryItem)

}  // namespace game

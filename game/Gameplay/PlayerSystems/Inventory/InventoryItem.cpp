/*
 * Binds an item's fields to the keys of its data record and picks the text key for a word form.
 */
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"

#include "engine/data/TypeRegistry.h"
#include "game/Localization/LocalizationService.h"

namespace game {

void InventoryItem::Describe(engine::Fields<InventoryItem>& f) {
    f("nameKey", &InventoryItem::nameKey);
    f("descriptionKey", &InventoryItem::descriptionKey);
    f("flavorKey", &InventoryItem::flavorKey);
    f("itemType", &InventoryItem::itemType);
    f("inventorySprite", &InventoryItem::inventorySprite);
    f("wordType", &InventoryItem::wordType);
}

// For nameKey "w", form 3 tries "w.3"; if no text is found, or the form lies outside 1 to 8, plain
// "w" comes back. The result is a key, not the text itself.
std::string InventoryItem::GetAlternativeSpelling(DeductionSO::AlternativeWordType alternative) const {
    const int form = static_cast<int>(alternative);
    if (form < 1 || form > 8) return nameKey;
    const std::string key = nameKey + "." + std::to_string(form);
    return LocalizationService::GetLocalisedText(key, true) ? key : nameKey;
}

CASEBOOK_REGISTER_RECORD(InventoryItem)

}  // namespace game

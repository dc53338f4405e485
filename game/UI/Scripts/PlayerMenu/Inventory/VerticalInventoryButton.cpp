/*
 * Shows one item as a labelled row with an icon, where null is a valid entry meaning "nothing
 * here". Filling and emptying share SetupEntry, so the label, icon and stored item change
 * together.
 */
#include "game/UI/Scripts/PlayerMenu/Inventory/VerticalInventoryButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/PlayerMenu/Inventory/InventoryHop.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(VerticalInventoryButton)

void VerticalInventoryButton::Describe(engine::Fields<VerticalInventoryButton>& f) {
    f.Inherit<ChangeColorButton>();
    f("labelText", &VerticalInventoryButton::labelText);
    f("iconImage", &VerticalInventoryButton::iconImage);
}

void VerticalInventoryButton::SetupEntry(const InventoryItem* item) {
    _item = item;
    // Sets a localisation key, not finished text; an empty row uses kNoneKey.
    if (labelText) labelText->setKey(item ? item->nameKey : kNoneKey);
    if (!iconImage) return;
    if (item) iconImage->setSprite(item->inventorySprite);
    // An empty row keeps its old sprite but hides the icon object; the next item replaces the
    // sprite before showing it.
    iconImage->gameObject()->SetActive(item != nullptr);
}

void VerticalInventoryButton::DeSetup() { SetupEntry(nullptr); }

void VerticalInventoryButton::OnPointerEntered() {
    ChangeColorButton::OnPointerEntered();
    HopPicture(_shakeSequence, iconImage ? dynamic_cast<engine::RectTransform*>(iconImage->transform()) : nullptr);
}

}  // namespace game

/*
 * Shows one item in a grid slot and remembers it for whoever asks which item the slot holds.
 * SetupEntry and DeSetup each set the picture, count and tick, so a slot can be reused without
 * traces of its former item.
 */
#include "game/UI/Scripts/PlayerMenu/Inventory/InventorySlotButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/UI/Scripts/PlayerMenu/Inventory/InventoryHop.h"

namespace game {

namespace {

void SetActive(engine::Component* component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

}  // namespace

CASEBOOK_REGISTER_COMPONENT(InventorySlotButton)

void InventorySlotButton::Describe(engine::Fields<InventorySlotButton>& f) {
    f.Inherit<ScrollGridButton>();
    f("countText", &InventorySlotButton::countText);
    f("tickImage", &InventorySlotButton::tickImage);
    f("slotImage", &InventorySlotButton::slotImage);
    f("unselected", &InventorySlotButton::unselected);
    f("selected", &InventorySlotButton::selected);
}

void InventorySlotButton::SetupEntry(const InventoryItem* item) {
    if (!item) {
        DeSetup();
        return;
    }
    // Only the pointer is kept, so the item must outlive its stay in the slot.
    _item = item;
    const int count = PlayerInventory::GetItemCount(item);
    if (countText) countText->setText(std::to_string(count));
    // A count of 1 hides the number; 3 shows "3", and 0 would show "0".
    SetActive(countText, count != 1);
    if (image) image->setSprite(item->inventorySprite);
    SetActive(image, true);
    SetActive(tickImage, false);
}

void InventorySlotButton::DeSetup() {
    // Clearing the item makes GetItem return null, which hides the grid's description box when
    // this slot is current.
    _item = nullptr;
    SetActive(countText, false);
    SetActive(image, false);
    SetActive(tickImage, false);
}

void InventorySlotButton::SetSelected(bool on) {
    if (slotImage) slotImage->setSprite(on ? selected : unselected);
}

void InventorySlotButton::OnPointerEntered() {
    ScrollGridButton::OnPointerEntered();
    // Without a picture the hop helper gets null and starts nothing.
    HopPicture(_shakeSequence, image ? dynamic_cast<engine::RectTransform*>(image->transform()) : nullptr);
}

}  // namespace game

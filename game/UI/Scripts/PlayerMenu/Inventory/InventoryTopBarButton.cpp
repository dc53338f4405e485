/*
 * Adds a sprite swap to the journal tab's behaviour. Each handler runs the base version first and
 * then sets the image, so this class has the last word on the sprite.
 */
#include "game/UI/Scripts/PlayerMenu/Inventory/InventoryTopBarButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InventoryTopBarButton)

void InventoryTopBarButton::Describe(engine::Fields<InventoryTopBarButton>& f) {
    f.Inherit<JournalTopBarButton>();
    f("selectedImage", &InventoryTopBarButton::selectedImage);
    f("unselectedImage", &InventoryTopBarButton::unselectedImage);
}

void InventoryTopBarButton::ShowSprite(const std::string& sprite) {
    if (image) image->setSprite(sprite);
}

void InventoryTopBarButton::Chosen() {
    JournalTopBarButton::Chosen();
    ShowSprite(selectedImage);
}

void InventoryTopBarButton::Unchosen() {
    JournalTopBarButton::Unchosen();
    ShowSprite(unselectedImage);
}

void InventoryTopBarButton::OnPointerEntered() {
    JournalTopBarButton::OnPointerEntered();
    ShowSprite(selectedImage);
}

void InventoryTopBarButton::OnPointerExited() {
    JournalTopBarButton::OnPointerExited();
    // A chosen tab keeps its selected sprite when the pointer leaves; only an unchosen one goes
    // back.
    if (!IsChosen()) ShowSprite(unselectedImage);
}

void InventoryTopBarButton::OnDisable() {
    JournalTopBarButton::OnDisable();
    // Resets even a chosen tab; the selected sprite returns with the next Chosen call or pointer
    // entry.
    ShowSprite(unselectedImage);
}

}  // namespace game

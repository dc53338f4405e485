/*
 * Fills the box from an inventory item and turns Accept into a press of the inspect button.
 * Whether the button is active is the only gate for Accept, so whoever shows or hides it also
 * switches the input on or off.
 */
#include "game/UI/Scripts/PlayerMenu/MenuDescriptionBox.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RichText.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/Localization/LocalizableTMPText.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MenuDescriptionBox)

void MenuDescriptionBox::Describe(engine::Fields<MenuDescriptionBox>& f) {
    f("rectTransform", &MenuDescriptionBox::rectTransform);
    f("title", &MenuDescriptionBox::title);
    f("description", &MenuDescriptionBox::description);
    f("typeText", &MenuDescriptionBox::typeText);
    f("inspectButton", &MenuDescriptionBox::inspectButton);
    f("currentItemType", &MenuDescriptionBox::currentItemType);
}

void MenuDescriptionBox::OnEnable() {
    UIInput::OnEnable();
    EnableInput();
}

// Undoes OnEnable in reverse order, dropping the input before the base class is disabled.
void MenuDescriptionBox::OnDisable() {
    DisableInput();
    UIInput::OnDisable();
}

void MenuDescriptionBox::UpdateInfo(const InventoryItem* item) {
    if (!item) {
        // Only the type is cleared; the title and description keep the last item's text.
        currentItemType = InventoryItem::ItemType::None;
        return;
    }
    // The button is hidden for each item, and currentItemType is not set from it here. An override
    // that shows the button must set the type too, since AcceptUp passes it on.
    if (inspectButton) inspectButton->gameObject()->SetActive(false);
    if (typeText) typeText->gameObject()->SetActive(false);
    if (description) description->ignoreLocalisation = false;
    if (title) title->setKey(item->nameKey);
    if (description) description->setKey(item->descriptionKey);
}

bool MenuDescriptionBox::IsInspectShown() const { return inspectButton && inspectButton->gameObject()->activeSelf(); }

void MenuDescriptionBox::AcceptDown() {
    if (IsInspectShown()) inspectButton->OnPointerEntered();
}

void MenuDescriptionBox::AcceptUp() {
    if (!IsInspectShown()) return;
    inspectButton->OnPointerExited();
    // Raised last, so the button has already left its hovered look if a listener closes the box.
    OnInspectPressed.Invoke(currentItemType);
}

}  // namespace game

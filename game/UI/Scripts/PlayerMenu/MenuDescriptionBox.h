#pragma once
// MenuDescriptionBox: the title-and-description box of an inventory item, with an optional
// inspect button. UpdateInfo shows an item's name and description and hides the inspect button
// and the type label; the inventory's box built on it shows the button for items that can be
// inspected. Accept presses the inspect button and raises OnInspectPressed with the item's type;
// on a touch screen the button is pressed by the pointer through its own OnPressed instead.
#include "engine/core/Event.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"
#include "game/InputSystemPlus/Base/UIInput.h"

namespace engine {
class RectTransform;
class RichText;
}  // namespace engine

namespace game {

class BaseButton;
class LocalizableTMPText;

class MenuDescriptionBox : public UIInput {
public:
    engine::RectTransform* rectTransform = nullptr;
    LocalizableTMPText* title = nullptr;
    LocalizableTMPText* description = nullptr;
    engine::RichText* typeText = nullptr;
    BaseButton* inspectButton = nullptr;
    InventoryItem::ItemType currentItemType = InventoryItem::ItemType::None;
    engine::Event<InventoryItem::ItemType> OnInspectPressed;

    static void Describe(engine::Fields<MenuDescriptionBox>& f);

    void OnEnable() override;
    void OnDisable() override;
    void AcceptDown() override;
    void AcceptUp() override;

    /// Shows `item`; none clears the type.
    virtual void UpdateInfo(const InventoryItem* item);

private:
    bool IsInspectShown() const;
};

}  // namespace game

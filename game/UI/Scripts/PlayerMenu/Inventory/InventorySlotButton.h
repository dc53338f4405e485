#pragma once
// InventorySlotButton: one slot of an inventory grid: the item's picture, its owned count when it
// is not 1, and a tick; empty, it shows only its slot. The picture hops when the pointer enters.
// `image` is the picture, a child of the slot: emptying the slot hides it.
#include <string>

#include "engine/tween/Sequence.h"
#include "game/InputSystemPlus/UI/Buttons/ScrollGridButton.h"

namespace engine {
class Image;
class RichText;
}  // namespace engine

namespace game {

class InventoryItem;

class InventorySlotButton : public ScrollGridButton {
public:
    engine::RichText* countText = nullptr;
    engine::Image* tickImage = nullptr;
    engine::Image* slotImage = nullptr;
    /// Sprite names of the slot, chosen and not.
    std::string unselected;
    std::string selected;

    static void Describe(engine::Fields<InventorySlotButton>& f);

    /// Shows `item`; none empties the slot.
    void SetupEntry(const InventoryItem* item);
    void DeSetup();
    void SetSelected(bool on);
    const InventoryItem* GetItem() const { return _item; }

    void OnPointerEntered() override;

private:
    engine::Sequence _shakeSequence;
    const InventoryItem* _item = nullptr;
};

}  // namespace game

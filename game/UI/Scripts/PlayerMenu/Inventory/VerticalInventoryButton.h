#pragma once
// VerticalInventoryButton: one row of an inventory list: the item's icon and name, or "None" and
// no icon. The icon hops when the pointer enters.
#include "engine/tween/Sequence.h"
#include "game/InputSystemPlus/UI/Buttons/ChangeColorButton.h"

namespace engine {
class Image;
}

namespace game {

class InventoryItem;
class LocalizableTMPText;

class VerticalInventoryButton : public ChangeColorButton {
public:
    static constexpr const char* kNoneKey = "None";

    LocalizableTMPText* labelText = nullptr;
    engine::Image* iconImage = nullptr;

    static void Describe(engine::Fields<VerticalInventoryButton>& f);

    /// Shows `item`; none shows "None" without an icon.
    void SetupEntry(const InventoryItem* item);
    void DeSetup();
    const InventoryItem* GetItem() const { return _item; }

    void OnPointerEntered() override;

private:
    engine::Sequence _shakeSequence;
    const InventoryItem* _item = nullptr;
};

}  // namespace game

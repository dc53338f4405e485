#pragma once
// InventoryTopBarButton: a tab of an inventory screen: the journal tab, whose image is the
// selected sprite while it is chosen or under the pointer and the unselected one otherwise.
#include <string>

#include "game/UI/Scripts/PlayerMenu/Journal/JournalTopBarButton.h"

namespace game {

class InventoryTopBarButton : public JournalTopBarButton {
public:
    std::string selectedImage;
    std::string unselectedImage;

    static void Describe(engine::Fields<InventoryTopBarButton>& f);

    void Chosen() override;
    void Unchosen() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;
    void OnDisable() override;

private:
    void ShowSprite(const std::string& sprite);
};

}  // namespace game

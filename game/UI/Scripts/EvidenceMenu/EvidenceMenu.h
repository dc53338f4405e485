#pragma once
// EvidenceMenu: page 2 of the journal, a fixed grid of 36 authored evidence slots beside the view
// area that shows the chosen one. The slots are looked at again every time the page is shown;
// only the grid position is kept between showings, so leaving at a slot and coming back selects
// it again. Pressing an unlocked slot with an inspection picture enlarges that picture.
#include <map>
#include <utility>
#include <vector>

#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Menus/BaseScrollGridMenu.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class EvidenceButton;
class EvidenceInspectView;
class EvidenceViewArea;
class InventoryItem;
class LocalizableTMPText;

class EvidenceMenu : public BaseScrollGridMenu {
public:
    static constexpr int kSlotCount = 36;

    EvidenceInspectView* evidenceInspectView = nullptr;
    /// The slots by (column, row), rebuilt each time the page is shown.
    std::map<std::pair<int, int>, EvidenceButton*> buttons;
    EvidenceViewArea* evidenceViewArea = nullptr;
    /// Overlay of the enlarged view for languages with their own picture.
    engine::Image* localizedDetailedImage = nullptr;
    std::vector<const InventoryItem*> questItems;
    engine::GameObject* enlargePrompt = nullptr;
    engine::GameObject* enlargePrompt2 = nullptr;
    LocalizableTMPText* enlargeText = nullptr;

    static void Describe(engine::Fields<EvidenceMenu>& f);

    void OnEnable() override;
    void OnDisable() override;

    void SetupGrid();
    void CheckOpenInspect();
    /// The owned entries of questItems, in order.
    std::vector<const InventoryItem*> GetActiveQuestItems() const;

    void EarlyDeclineDown() override;
    void AcceptDown() override;
    void UpdatePosition(glm::ivec2 position) override;
    void EnteredButtonFromMouse() override;
    void ButtonEntered(BaseButton* button) override;
    void ButtonPressed(BaseButton* button) override;

private:
    EvidenceButton* CurrentSlot() const;
    static bool CanEnlarge(const EvidenceButton* slot);
    void ShowEnlargePrompt(const EvidenceButton* slot);
    void ShowLocalizedDetailedImage();

    glm::ivec2 _oldPosition{0, 0};
};

}  // namespace game

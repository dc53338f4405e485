#pragma once
// SuspectScrollGrid: the suspect page of the journal, a grid of character slots filled each
// time the page is shown. Slot n shows character n of the characters service's list, except
// that slot 6 stays hidden and slot 7 shows character 6 (so character 7 has no slot); a slot
// beyond the end of the list stays hidden, logged once per set-up. Pointing at a met,
// not yet named character opens its slot for naming; the side panel shows the slot under the
// cursor; a named character whose close-up has been searched can be enlarged: pressing its slot
// shows the character's detailed picture in the journal's enlarged view (the one the evidence
// page uses). Decline closes the journal.
#include <map>

#include <glm/glm.hpp>

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/InputSystemPlus/UI/Menus/BaseScrollGridMenu.h"

namespace engine {
class GameObject;
}

namespace game {

class DeductionWordPopupMenu;
class EvidenceInspectView;
class InventoryItem;
class SuspectNameVerticalList;
class SuspectViewArea;

class SuspectScrollGrid : public BaseScrollGridMenu {
public:
    struct CellOrder {
        bool operator()(const glm::ivec2& a, const glm::ivec2& b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
    };

    /// The slot that stays empty, and the slot that shows that character instead.
    static constexpr int kHiddenSlot = 6;
    static constexpr int kMovedSlot = 7;

    std::map<glm::ivec2, SuspectNameVerticalList*, CellOrder> slots;
    DeductionWordPopupMenu* wordPopupMenu = nullptr;
    SuspectViewArea* suspectViewArea = nullptr;
    int gridCount = 30;
    engine::GameObject* selectPrompt = nullptr;
    engine::GameObject* enlargePrompt = nullptr;
    EvidenceInspectView* evidenceInspectView = nullptr;

    static void Describe(engine::Fields<SuspectScrollGrid>& f);

    void SetupGrid();
    void OpenSubMenu(BaseButton* button, bool playSound = true);
    void MovingFromListMenu(bool right);
    void WordSelected(const InventoryItem* item);
    /// Used by the journal guidance: the cursor to the first slot, then `button` pressed.
    void SetButtonTutorial(BaseButton* button);

    /// The character index that slot n shows (-1: the slot stays empty).
    static int CharacterIndexOfSlot(int n);
    /// The slot of a grid button, or none.
    static SuspectNameVerticalList* SlotOf(const BaseButton* button);

    void OnEnable() override;
    void OnDisable() override;
    void EarlyDeclineDown() override;
    void UpdatePosition(glm::ivec2 position) override;
    void EnteredButtonFromMouse() override;
    void ExitButtonFromMouse(glm::ivec2 position) override;
    void ButtonEntered(BaseButton* button) override;
    void ButtonPressed(BaseButton* button) override;

private:
    void FillSlots();
    void ShowPrompts(const SuspectNameVerticalList* slot);
    bool PickerIsOpen() const;
    void DisableEverySlot();
    SuspectNameVerticalList* SlotAt(glm::ivec2 cell) const;
    static bool CanEnlarge(const SuspectNameVerticalList* slot);
    /// Shows the detailed picture of the character under the cursor when it can be enlarged.
    bool OpenEnlargedPicture();
    void HideEnlargedPicture();

    glm::ivec2 _oldPosition{0, 0};
    glm::ivec2 _currentSelectedMousePosition{-1, -1};
    bool _wordSelected = false;
    engine::Tween _wordSelectedCall;
};

}  // namespace game

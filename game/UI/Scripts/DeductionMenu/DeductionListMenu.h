#pragma once
// DeductionListMenu: page 0 of the journal, the deductions the story has made available. Open
// deductions come first in authored order, then a divider, then the solved ones, latest first.
// Choosing a row shows its deduction on the sheet beside the list and hands the sheet the focus;
// the row attached to the sheet expands to show its owned clue words, pushing the rows below it
// down.
//
// The list is rebuilt each time the page is shown, and then opens its first row. When every
// shown deduction is solved and a later act has begun, the last solved one is opened again with
// its words cleared (this changes the saved answers).
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Menus/BaseScrollGridMenu.h"

namespace game {

class DeductionListButton;
class DeductionSO;
class DeductionWordMenu;

class DeductionListMenu : public BaseScrollGridMenu {
public:
    static constexpr float kSolvedRowsDrop = 75.0f;
    static constexpr float kDividerRoom = 100.0f;
    static constexpr float kTallListRoom = 50.0f;
    static constexpr float kTallListHeight = 585.0f;
    static constexpr glm::vec2 kDividerOffset{20.0f, -20.0f};

    struct CellOrder {
        bool operator()(const glm::ivec2& a, const glm::ivec2& b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
    };

    DeductionWordMenu* wordMenu = nullptr;
    engine::RectTransform* closedLine = nullptr;
    /// Every deduction of the game in authored order; the hint book and the HUD marker read it too.
    std::vector<DeductionSO*> deductions;
    std::map<glm::ivec2, DeductionListButton*, CellOrder> buttons;
    int IncompleteAvailableDeductionCount = 0;

    static void Describe(engine::Fields<DeductionListMenu>& f);

    void OnEnable() override;
    void OnDisable() override;
    void EarlyDeclineDown() override;
    void HintDown() override;

    void SetupGrid();
    /// Whether some shown deduction not yet solved has every word of its (non-empty) word list
    /// owned: the journal's marks.
    bool AnyOpenDeductionHasAllWords() const;
    void UpdatePosition(glm::ivec2 position) override;
    void ChangedToMouse() override;
    void EnteredButtonFromMouse() override;
    void ExitButtonFromMouse(glm::ivec2 index) override;
    void ButtonEntered(BaseButton* button) override;
    void ButtonPressed(BaseButton* button) override;
    void OpenSubMenu(bool playSound);
    void OpenCurrentlySelectedSubMenu();
    void ExpandListMenuDown(bool expand, DeductionListButton* row, float yAdded);

    DeductionListButton* ButtonAttachedToSubMenu() const { return _buttonAttachedToSubMenu; }
    void SetButtonAttachedToSubMenu(DeductionListButton* row);

private:
    struct Listing {
        std::vector<const DeductionSO*> open;
        std::vector<const DeductionSO*> solved;
    };
    Listing ListShownDeductions() const;
    static void ReopenLastSolvedInLaterAct(Listing& listing);
    void ForgetOldRows();
    void PlaceRows(const Listing& listing);
    void GrowContentForDivider();
    void OpenFirstRow();
    DeductionListButton* RowAt(glm::ivec2 cell) const;
    void OnEarlyMove();
    void OnFocusChanged();
    void OnDeductionCompleted();

    bool _firstFrameDontSound = false;
    bool _expand = false;
    DeductionListButton* _buttonAttachedToSubMenu = nullptr;
};

}  // namespace game

#pragma once
// GridListMenu: a menu over rows of buttons (top row first). A fresh enable sizes the grid from
// its rows, gives every button its cell and listens to the buttons; in pointer mode the buttons
// drive the selection (entering one selects it, leaving clears it) and press themselves, in key
// mode Move selects cells and Accept presses the selected one.
//
// UpdatePosition clamps a cell to the grid's top left and the last row's length; a cell that
// still lies outside the rows is ignored. A menu with _isDeductionListMenu keeps its buttons live
// while a menu above it has the focus, and clears them itself before each set-up.
#include <vector>

#include "game/InputSystemPlus/UI/Menus/BaseButtonGroup.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"

namespace game {

class GridMenuCursor;

class GridListMenu : public MenuInput {
public:
    std::vector<BaseButtonGroup> buttonRows;
    GridMenuCursor* cursor = nullptr;
    bool _isDeductionListMenu = false;

    static void Describe(engine::Fields<GridListMenu>& f);

    bool EnableInput() override;
    void DisableInput() override;
    void UpdatePosition(glm::ivec2 position) override;
    bool IsButtonActive(glm::ivec2 index) const override;
    bool GetCurrentButton(BaseButton*& button) const override;

    void SetupButtons();
    void DeSetupButtons();
    int GetCount();
    int FindLongestRow() const;
    /// The button at a cell, or none outside the rows or in an empty slot.
    BaseButton* ButtonAt(glm::ivec2 cell) const;

    virtual void ChangedToMouse();
    virtual void EnteredButtonFromMouse();
    virtual void ExitButtonFromMouse(glm::ivec2 index);
    virtual void ButtonEntered(BaseButton* /*button*/) {}
    virtual void ButtonPressed(BaseButton* /*button*/) {}
    void SetButtonFromMouse(glm::ivec2 index);

protected:
    void HideCursor();
    bool IsKeyMode() const;
    bool IsFirstButtonActiveAndEnabled() const;
    template <class Visit>
    void ForEachButton(const Visit& visit) const;

    int _finalRowLength = 0;
};

template <class Visit>
void GridListMenu::ForEachButton(const Visit& visit) const {
    for (std::size_t y = 0; y < buttonRows.size(); ++y)
        for (std::size_t x = 0; x < buttonRows[y].items.size(); ++x)
            if (BaseButton* button = buttonRows[y].items[x]) visit(*button, glm::ivec2(static_cast<int>(x), static_cast<int>(y)));
}

}  // namespace game

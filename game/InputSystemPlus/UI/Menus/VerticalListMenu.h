#pragma once
// VerticalListMenu: a menu over one column of buttons that wraps at both ends, with an optional
// cursor. In key mode it selects the first button when enabled (or keeps its selection when it
// does not deselect on disable); the pointer selects the button it enters and clears the
// selection when it leaves. A cell outside the column is ignored.
#include <vector>

#include "game/InputSystemPlus/UI/Menus/MenuInput.h"

namespace game {

class GridMenuCursor;

class VerticalListMenu : public MenuInput {
public:
    std::vector<BaseButton*> buttons;
    GridMenuCursor* cursor = nullptr;

    static void Describe(engine::Fields<VerticalListMenu>& f);

    bool EnableInput() override;
    void DisableInput() override;
    void UpdatePosition(glm::ivec2 position) override;
    bool IsButtonActive(glm::ivec2 index) const override;
    bool GetCurrentButton(BaseButton*& button) const override;

    virtual void DeSetupButtons();
    virtual void ChangedToMouse();
    virtual void EnteredButtonFromMouse();
    virtual void ExitButtonFromMouse(glm::ivec2 index);
    virtual void ButtonPressed(BaseButton* /*button*/) {}
    void SetButtonFromMouse(glm::ivec2 index);

protected:
    void SetupButtons();
    void HideCursor();
    BaseButton* ButtonAt(int y) const;
};

}  // namespace game

#pragma once
// HorizontalListMenu: a menu over one row of buttons. Nothing is selected when it is enabled;
// the pointer selects the button it enters and clears the selection when it leaves. A cell
// outside the row is ignored.
#include <vector>

#include "game/InputSystemPlus/UI/Menus/MenuInput.h"

namespace game {

class HorizontalListMenu : public MenuInput {
public:
    std::vector<BaseButton*> buttons;

    static void Describe(engine::Fields<HorizontalListMenu>& f);

    bool EnableInput() override;
    void DisableInput() override;
    void UpdatePosition(glm::ivec2 position) override;
    bool IsButtonActive(glm::ivec2 index) const override;
    bool GetCurrentButton(BaseButton*& button) const override;

    virtual void ChangedToMouse();
    virtual void EnteredButtonFromMouse() {}
    virtual void ExitButtonFromMouse(glm::ivec2 index);
    virtual void ButtonPressed(BaseButton* /*button*/) {}
    void SetButtonFromMouse(glm::ivec2 index);

protected:
    void SetupButtons();
    void DeSetupButtons();
    BaseButton* ButtonAt(int x) const;
};

}  // namespace game

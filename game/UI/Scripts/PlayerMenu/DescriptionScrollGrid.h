#pragma once
// DescriptionScrollGrid: a scroll grid with a description box beside it. After every change of
// the selection (a cursor move, a change to the pointer, a slot entered or left by the pointer)
// it refreshes its description page; hidden, it clears the box.
#include "game/InputSystemPlus/UI/Menus/BaseScrollGridMenu.h"

namespace game {

class MenuDescriptionBox;

class DescriptionScrollGrid : public BaseScrollGridMenu {
public:
    MenuDescriptionBox* descriptionBox = nullptr;

    static void Describe(engine::Fields<DescriptionScrollGrid>& f);

    /// Shows the selection in the description box; nothing here.
    virtual void UpdateDescriptionPage() {}

    void OnDisable() override;
    void UpdatePosition(glm::ivec2 position) override;
    void ChangedToMouse() override;
    void EnteredButtonFromMouse() override;
    void ExitButtonFromMouse(glm::ivec2 index) override;
};

}  // namespace game

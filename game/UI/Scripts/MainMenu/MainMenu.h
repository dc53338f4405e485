#pragma once
// MainMenu: the main menu's grid of entries (Continue alone in the top row when there is a save)
// with a side button to the left of the grid. The grid does not wrap. Moving left from the first
// column selects the side button and stops the move; moving down from it on the last row, or up
// on the first, goes back to the first entry of that row. Entries past the first row and column
// handle the pointer themselves. Start on the main menu ends the game.
#include "game/UI/Scripts/PlayerMenu/FadeMenu.h"

namespace game {

class MainMenu : public FadeMenu {
public:
    /// The button left of the grid; empty turns the side-button rules off.
    BaseButton* discordButton = nullptr;

    static void Describe(engine::Fields<MainMenu>& f);

    void OnEnable() override;
    void OnDisable() override;
    bool EnableInput() override;
    void StartDown() override;
    void ChangedToMouse() override;

    /// Takes the Continue row away when the slot holds no save.
    void CheckRemoveContinue();
    void RemoveExtraCallbacks();
    /// Runs at the start of every cursor move (see the header).
    void CheckEarlyMove();

private:
    void MoveOntoSideButton();
    void MoveOffSideButton();
};

}  // namespace game

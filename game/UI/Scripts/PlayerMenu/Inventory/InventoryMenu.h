#pragma once
// InventoryMenu: a tabbed inventory screen, one tab per item type (the tab index is the type).
// Turning on, it waits 0.3 s, then fades in over 0.25 s while rising from 1100 below to 40 below
// its place, and takes input when it has arrived; turning off it fades over 0.15 s while it drops
// back in 0.5 s, then hides. A tab shows the owned items of its type in the grid at once; all on
// real time.
#include "engine/tween/Sequence.h"
#include "game/UI/Scripts/PlayerMenu/TopBarMenu.h"

namespace game {

class InventoryScrollGrid;

class InventoryMenu : public TopBarMenu {
public:
    InventoryScrollGrid* scrollGrid = nullptr;

    static void Describe(engine::Fields<InventoryMenu>& f);

    void TurnOn() override;
    void TurnOff() override;
    void SwitchMenu(int menu, bool playSound, int direction) override;

private:
    void ShowDescriptionBoxAtRest();

    engine::Sequence _turnSequence;
};

}  // namespace game

#pragma once
// TruePauseMenu: the in-game pause menu the menu service holds. While it shows, the pointer is
// free even if the game had it locked; the lock comes back when the menu hides. The back key
// closes it and leaves the in-menu state, except while the menu is still sliding in or out or in
// the frame it opened.
#include "game/UI/Scripts/MainMenu/PauseMenu.h"

namespace game {

class TruePauseMenu : public PauseMenu {
public:
    static void Describe(engine::Fields<TruePauseMenu>& f) { f.Inherit<PauseMenu>(); }

    void OnEnable() override;
    void OnDisable() override;
    void DeclineDown() override;

private:
    bool _mouseIsLocked = false;
};

}  // namespace game

#pragma once
// ConsoleCommander: the developer console's command menu, a horizontal list of console buttons.
// Its screens are not part of this build. The menu service reads its switch: no pause menu
// opens while it is on; nothing in the game turns it on.
#include "game/InputSystemPlus/UI/Menus/HorizontalListMenu.h"

namespace game {

class ConsoleCommander : public HorizontalListMenu {
public:
    static bool On;

    static void Describe(engine::Fields<ConsoleCommander>& f) { f.Inherit<HorizontalListMenu>(); }
};

}  // namespace game

#pragma once
// TempJournalMenu: a menu that takes input while it is shown and closes the journal on Decline.
// It may sit on a screen of a scene; no screen is built on it in code.
#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"

namespace game {

class TempJournalMenu : public MenuInput {
public:
    static void Describe(engine::Fields<TempJournalMenu>& f) { f.Inherit<MenuInput>(); }

    void OnEnable() override;
    void EarlyDeclineDown() override;
};

}  // namespace game

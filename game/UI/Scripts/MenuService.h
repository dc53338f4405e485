#pragma once
// MenuService (the part the area change and the scripted sequences need): the usability switches
// of the pause menu and of every menu, the HUD's hide and show event and the journal opener.
//
// The fixed menus, the in-menu state with its pause and the openers and toggles join this class
// with the menu service proper. Until the journal exists, OpenPlayerMenuOnSpecificPage cannot
// open it and answers false, so a page asked for by a sequence stays pending.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class MenuService : public engine::Behaviour {
public:
    static engine::Ref<MenuService> Instance;
    /// While false neither the pause menu nor the journal opens or closes.
    static bool PauseMenuUsable;
    /// Set by scripted sequences and the splash: while set no menu opens.
    static bool CutsceneForceNoMenu;

    /// HUD elements and interactable objects follow it (true: hide).
    engine::Event<bool> OnHideHUD;

    void Awake() override;

    /// Raises OnHideHUD on the service, when there is one.
    static void HideHud(bool hide);
    static bool IsInMenu();
    /// Opens the journal on a page (0 deductions, 1 suspects, 2 evidence, 3 map); answers
    /// whether the journal opened or closed.
    static bool OpenPlayerMenuOnSpecificPage(int page);

    bool _inMenu = false;
};

}  // namespace game

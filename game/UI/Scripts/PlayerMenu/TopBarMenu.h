#pragma once
// TopBarMenu: the tabbed menu. A row of tabs across the top picks one of its pages (tab i stands
// for page i); the optional arrow buttons step to the previous or next tab, wrapping round at
// either end; Start and Decline (and the journal button, with closeOnTab) ask to be closed. The
// menu never closes itself: it raises OnClose and its owner turns it off, and it refuses while the
// confirmation is open. The page survives closing: opening again shows the page left last (page 0
// the first time), without the tab sound. The journal, the inventory and the settings screen are
// built on it and add their pages and animations through SwitchMenu and OnSwitchSubMenu.
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class TopBarButton;

class TopBarMenu : public MenuInput {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    bool closeOnTab = true;
    std::vector<TopBarButton*> subMenuButtons;
    BaseButton* leftButton = nullptr;
    BaseButton* rightButton = nullptr;

    engine::Event<> OnClose;
    engine::Event<int> OnSwitchSubMenu;

    static void Describe(engine::Fields<TopBarMenu>& f);

    void OnEnable() override;
    void OnDisable() override;
    void StartDown() override;
    void DeclineDown() override;
    void LeftDown() override;
    void RightDown() override;
    void PlayerMenuDown() override;

    /// Makes `menu` the current page; `direction` (-1 left, 1 right, 0 none) is for the slides of
    /// the screens built on it.
    virtual void SwitchMenu(int menu, bool playSound, int direction);
    /// Asks the owner to close the menu (OnClose); refused while the confirmation is open.
    virtual bool CloseMenu();

    int CurrentSubMenu() const { return _currentSubMenu; }

protected:
    int _currentSubMenu = -1;
    engine::Sequence _switchSequence;

private:
    void ClickedMenuButton(BaseButton* button);
    void GoLeft(BaseButton* button);
    void GoRight(BaseButton* button);
    TopBarButton* TabAt(int page) const;
    int TabCount() const { return static_cast<int>(subMenuButtons.size()); }
};

}  // namespace game

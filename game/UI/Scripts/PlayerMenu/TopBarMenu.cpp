/*
 * Keeps one current page and funnels every way of changing it, tab clicks, arrow buttons and left
 * or right input, into SwitchMenu. That restyles the tabs and then tells listeners through
 * OnSwitchSubMenu. The closing inputs likewise all end in CloseMenu. Subscriptions to the buttons
 * last from OnEnable to OnDisable.
 */
#include "game/UI/Scripts/PlayerMenu/TopBarMenu.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Audio/AudioService.h"
#include "game/UI/Scripts/PlayerMenu/ConfirmMenu.h"
#include "game/UI/Scripts/PlayerMenu/TopBarButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(TopBarMenu)

void TopBarMenu::Describe(engine::Fields<TopBarMenu>& f) {
    f.Inherit<MenuInput>();
    f("canvasGroup", &TopBarMenu::canvasGroup);
    f("rectTransform", &TopBarMenu::rectTransform);
    f("closeOnTab", &TopBarMenu::closeOnTab);
    f("subMenuButtons", &TopBarMenu::subMenuButtons);
    f("leftButton", &TopBarMenu::leftButton);
    f("rightButton", &TopBarMenu::rightButton);
}

TopBarButton* TopBarMenu::TabAt(int page) const {
    // The range test also covers the starting page -1, so the first SwitchMenu finds no old tab to
    // unchoose.
    return page >= 0 && page < TabCount() ? subMenuButtons[static_cast<std::size_t>(page)] : nullptr;
}

void TopBarMenu::OnEnable() {
    MenuInput::OnEnable();
    for (int i = 0; i < TabCount(); ++i) {
        TopBarButton* tab = TabAt(i);
        if (!tab) continue;
        // ClickedMenuButton reads this x back as the page, so it must match the tab's place in
        // subMenuButtons.
        tab->SetupIndex({i, 0});
        // Removing first keeps a single subscription, so one click cannot switch twice.
        tab->OnPressed.Remove(this, &TopBarMenu::ClickedMenuButton);
        tab->OnPressed.Add(this, &TopBarMenu::ClickedMenuButton);
    }
    // Run even when the page is unchanged: a tab shows itself unselected when disabled and needs
    // Chosen again, and listeners need the event to show their page.
    SwitchMenu(_currentSubMenu == -1 ? 0 : _currentSubMenu, false, 0);
    if (leftButton) {
        leftButton->OnPressed.Remove(this, &TopBarMenu::GoLeft);
        leftButton->OnPressed.Add(this, &TopBarMenu::GoLeft);
    }
    if (rightButton) {
        rightButton->OnPressed.Remove(this, &TopBarMenu::GoRight);
        rightButton->OnPressed.Add(this, &TopBarMenu::GoRight);
    }
}

void TopBarMenu::OnDisable() {
    MenuInput::OnDisable();
    // Finishes a running switch, so that the menu is not left halfway through it when it opens
    // again.
    _switchSequence.Complete();
    for (TopBarButton* tab : subMenuButtons)
        if (tab) tab->OnPressed.Remove(this, &TopBarMenu::ClickedMenuButton);
    if (leftButton) leftButton->OnPressed.Remove(this, &TopBarMenu::GoLeft);
    if (rightButton) rightButton->OnPressed.Remove(this, &TopBarMenu::GoRight);
}

void TopBarMenu::SwitchMenu(int menu, bool playSound, int /*direction*/) {
    // The old tab is unchosen before the new one is chosen; when both are the same tab, as on
    // reopening, it must end up chosen.
    if (TopBarButton* current = TabAt(_currentSubMenu)) current->Unchosen();
    _currentSubMenu = menu;
    if (TopBarButton* chosen = TabAt(menu)) chosen->Chosen();
    if (playSound) AudioService::PlaySound("audio_ui_book_change_tab");
    // Raised last, so that listeners already see the new page in CurrentSubMenu.
    OnSwitchSubMenu.Invoke(menu);
}

bool TopBarMenu::CloseMenu() {
    if (ConfirmMenu::IsOpen()) return false;
    OnClose.Invoke();
    return true;
}

void TopBarMenu::ClickedMenuButton(BaseButton* button) {
    const int column = button->GetIndex().x;
    // A click on the current tab does nothing, not even the sound.
    if (column != _currentSubMenu) SwitchMenu(column, true, 0);
}

void TopBarMenu::LeftDown() {
    MenuInput::LeftDown();
    if (TabCount() == 0) return;
    // With four tabs, page 0 gives -1 and wraps to 3, while page 3 gives 2. With a single tab it
    // wraps to itself and nothing is switched.
    const int page = _currentSubMenu - 1 < 0 ? TabCount() - 1 : _currentSubMenu - 1;
    if (page != _currentSubMenu) SwitchMenu(page, true, -1);
}

void TopBarMenu::RightDown() {
    MenuInput::RightDown();
    if (TabCount() == 0) return;
    // With four tabs, page 3 gives 4 and wraps to 0.
    const int page = _currentSubMenu + 1 >= TabCount() ? 0 : _currentSubMenu + 1;
    if (page != _currentSubMenu) SwitchMenu(page, true, 1);
}

// Goes through the virtual LeftDown, so an override of the key handling applies to the arrow
// button as well.
void TopBarMenu::GoLeft(BaseButton*) { LeftDown(); }

void TopBarMenu::GoRight(BaseButton*) { RightDown(); }

void TopBarMenu::StartDown() {
    MenuInput::StartDown();
    CloseMenu();
}

void TopBarMenu::DeclineDown() {
    MenuInput::DeclineDown();
    CloseMenu();
}

void TopBarMenu::PlayerMenuDown() {
    MenuInput::PlayerMenuDown();
    if (closeOnTab) CloseMenu();
}

}  // namespace game

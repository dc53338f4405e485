#pragma once
// HintListMenu: the hint book. It slides in over the paused game listing the deductions that are
// visible and still open, in the journal's order; the first is chosen at once and its cards
// open in the card column beside the list (HintAreaMenu), which then takes the focus. Choosing
// another entry shows its cards. With no open deduction the book shows its empty message. The
// book plays the thinking music while it is open.
//
// The openers (the menu service, the HUD's hint button) call TurnOn and enter the in-menu state;
// the close buttons leave it again through CloseMenu.
#include <map>
#include <utility>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/InputSystemPlus/UI/Menus/BaseScrollGridMenu.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class BaseButton;
class DeductionSO;
class HintAreaMenu;
class HintListButton;

class HintListMenu : public BaseScrollGridMenu {
public:
    static constexpr float kHiddenPanelY = -1100.0f;
    static constexpr float kShownPanelY = -100.0f;

    engine::RectTransform* rectTransform = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::GameObject* prompts = nullptr;
    BaseButton* closePromptButton = nullptr;
    BaseButton* closeBorderButton = nullptr;
    HintAreaMenu* areaMenu = nullptr;
    engine::GameObject* emptyMessage = nullptr;
    BaseButton* mobileClosePrompt = nullptr;
    /// The entries by grid position (column, row).
    std::map<std::pair<int, int>, HintListButton*> buttons;

    static void Describe(engine::Fields<HintListMenu>& f);

    void TurnOn() override;
    void TurnOff() override;
    /// Lists the open deductions and opens the cards of the first.
    void SetupGrid();
    void CloseMenu(BaseButton* button);
    void OpenSubMenu(bool playSound = true);
    void OpenCurrentlySelectedSubMenu();

    void OnEnable() override;
    void OnDisable() override;
    void StartDown() override;
    void EarlyDeclineDown() override;
    void UpdatePosition(glm::ivec2 position) override;
    void ChangedToMouse() override;
    void EnteredButtonFromMouse() override;
    void ExitButtonFromMouse(glm::ivec2 position) override;
    void ButtonEntered(BaseButton* button) override;
    void ButtonPressed(BaseButton* button) override;

private:
    /// The deductions the book lists: visible, not yet solved, in the journal's order.
    static std::vector<const DeductionSO*> OpenDeductions();
    void PlaceEntry(HintListButton& entry, int index) const;
    void BindCloseButtons(bool bind);
    void ExitEveryEntryBut(const BaseButton* kept);
    HintListButton* EntryAt(glm::ivec2 cell) const;
    void CheckEarlyMove();
    void CheckShowClaw();

    engine::Sequence _turnSequence;
    bool _firstFrameDontSound = false;
};

}  // namespace game

/*
 * Runs the inventory screen's entrance, exit and tab changes as tween sequences. TurnOn and
 * TurnOff share _turnSequence, so starting one ends the other, and _turningOffOrOn stays set until
 * the closing callback. SwitchMenu uses a separate sequence, so a tab can be filled while the
 * screen is still moving. The grid receives a list of owned items and then refreshes the
 * description box from it.
 */
#include "game/UI/Scripts/PlayerMenu/Inventory/InventoryMenu.h"

#include <vector>

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/UI/Scripts/PlayerMenu/Inventory/InventoryScrollGrid.h"
#include "game/UI/Scripts/PlayerMenu/MenuDescriptionBox.h"

namespace game {

namespace {

constexpr glm::vec2 kScreenHidden{-200.0f, -1100.0f};
constexpr glm::vec2 kDescriptionBoxPlace{521.0f, -40.0f};
constexpr float kShownY = -40.0f;

// Keeps the order in which the inventory lists the items and leaves out those with a count of
// zero, so the grid has no gaps between owned items.
std::vector<const InventoryItem*> OwnedOfType(InventoryItem::ItemType type) {
    std::vector<const InventoryItem*> owned;
    for (const InventoryItem* item : PlayerInventory::GetAllItemsOfType(type))
        if (PlayerInventory::GetItemCount(item) > 0) owned.push_back(item);
    return owned;
}

}  // namespace

CASEBOOK_REGISTER_COMPONENT(InventoryMenu)

void InventoryMenu::Describe(engine::Fields<InventoryMenu>& f) {
    f.Inherit<TopBarMenu>();
    f("scrollGrid", &InventoryMenu::scrollGrid);
}

void InventoryMenu::ShowDescriptionBoxAtRest() {
    MenuDescriptionBox* box = scrollGrid ? scrollGrid->descriptionBox : nullptr;
    if (box && box->rectTransform) box->rectTransform->setAnchoredPosition(kDescriptionBoxPlace);
}

void InventoryMenu::TurnOn() {
    TopBarMenu::TurnOn();
    _turnSequence.Kill(true);
    _turningOffOrOn = true;
    if (rectTransform) rectTransform->setAnchoredPosition(kScreenHidden);
    // The box is put back at its fixed place on every opening, wherever it was left.
    ShowDescriptionBoxAtRest();
    if (canvasGroup) canvasGroup->setAlpha(0.0f);
    _turnSequence = engine::Tweens::CreateSequence();
    // The link ties the sequence to this component, which the callback below captures by pointer.
    _turnSequence.SetUnscaled().SetLink(this);
    _turnSequence.AppendInterval(0.3f);
    if (canvasGroup) _turnSequence.Append(engine::UiTweens::Fade(*canvasGroup, 1.0f, 0.25f).SetEase(engine::Ease::Linear));
    if (rectTransform) _turnSequence.Join(engine::UiTweens::AnchorPosY(*rectTransform, kShownY, 0.25f));
    _turnSequence.AppendCallback([this] {
        EnableInput();
        _turningOffOrOn = false;
    });
}

void InventoryMenu::TurnOff() {
    DisableInput();
    _turnSequence.Kill(true);
    _turningOffOrOn = true;
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    if (canvasGroup) _turnSequence.Append(engine::UiTweens::Fade(*canvasGroup, 0.0f, 0.15f).SetEase(engine::Ease::Linear));
    // Joined to the fade, the drop outlasts it by 0.35 s, so the callback runs at 0.5 s, not 0.15
    // s.
    if (rectTransform) _turnSequence.Join(engine::UiTweens::AnchorPosY(*rectTransform, kScreenHidden.y, 0.5f));
    _turnSequence.AppendCallback([this] {
        _turningOffOrOn = false;
        // The base turn-off waits for the end of the sequence; called earlier, it could cut the
        // exit short.
        TopBarMenu::TurnOff();
    });
}

void InventoryMenu::SwitchMenu(int menu, bool playSound, int direction) {
    TopBarMenu::SwitchMenu(menu, playSound, direction);
    const std::vector<const InventoryItem*> entries = OwnedOfType(static_cast<InventoryItem::ItemType>(menu));
    // Drops a set-up still pending from the previous tab, so only the latest choice fills the
    // grid.
    _switchSequence.Kill();
    _switchSequence = engine::Tweens::CreateSequence();
    _switchSequence.SetUnscaled().SetLink(this);
    // The list is captured by value because the callback may run after this method has returned.
    _switchSequence.AppendCallback([this, entries] {
        if (!scrollGrid) return;
        scrollGrid->SetupGrid(entries);
        // Must follow SetupGrid, since the box reads its item from the slot just filled.
        scrollGrid->UpdateDescriptionPage();
    });
    _switchSequence.AppendInterval(0.25f);
}

}  // namespace game

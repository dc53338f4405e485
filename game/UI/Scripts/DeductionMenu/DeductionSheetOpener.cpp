/*
 * Ties one fixed deduction to the sheet and shows or hides the button that leads to it. TurnOn and
 * TurnOff fill and clear the sheet around the base class's own work, while the handlers joined in
 * Start and left in OnDestroy keep the button's visibility current.
 */
#include "game/UI/Scripts/DeductionMenu/DeductionSheetOpener.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DeductionSheetOpener)

void DeductionSheetOpener::Describe(engine::Fields<DeductionSheetOpener>& f) {
    f.Inherit<MenuInput>();
    f("sheet", &DeductionSheetOpener::sheet);
    f("deduction", &DeductionSheetOpener::deduction);
    f("title", &DeductionSheetOpener::title);
    f("journalButton", &DeductionSheetOpener::journalButton);
}

void DeductionSheetOpener::Start() {
    MenuInput::Start();
    if (journalButton) journalButton->OnPressed.Add(this, &DeductionSheetOpener::OpenFromButton);
    if (MenuService::Instance) MenuService::Instance->OnHideHUD.Add(this, &DeductionSheetOpener::HideButtonWithHud);
    if (InstanceService::Instance) InstanceService::Instance->FinishedLoadingScene.Add(this, &DeductionSheetOpener::ShowButtonInArea);
    // Sets the first state directly, as neither event need fire after this point.
    ShowButtonInArea();
}

void DeductionSheetOpener::OnDestroy() {
    MenuInput::OnDestroy();
    if (journalButton) journalButton->OnPressed.Remove(this, &DeductionSheetOpener::OpenFromButton);
    if (MenuService::Instance) MenuService::Instance->OnHideHUD.Remove(this, &DeductionSheetOpener::HideButtonWithHud);
    if (InstanceService::Instance)
        InstanceService::Instance->FinishedLoadingScene.Remove(this, &DeductionSheetOpener::ShowButtonInArea);
}

// The press goes through the menu service instead of calling TurnOn here.
void DeductionSheetOpener::OpenFromButton(BaseButton*) { MenuService::CheckToPlayerMenu(); }

void DeductionSheetOpener::HideButtonWithHud(bool hidden) {
    // The main menu overrides the event: even a call with hidden false leaves the button off
    // there.
    if (journalButton) journalButton->gameObject()->SetActive(!hidden && !InstanceService::IsMainMenu());
}

// An open menu counts as a hidden HUD, so a scene that finishes loading behind one does not bring
// the button up.
void DeductionSheetOpener::ShowButtonInArea() { HideButtonWithHud(MenuService::IsInMenu()); }

void DeductionSheetOpener::TurnOn() {
    MenuInput::TurnOn();
    if (title && deduction) title->setKey(deduction->NameKey);
    if (!sheet) return;
    // Filled before it is enabled, so the sheet has its deduction when it takes the focus.
    sheet->Setup(deduction);
    sheet->setEnabled(true);
}

void DeductionSheetOpener::TurnOff() {
    if (sheet) sheet->Setup(nullptr);
    MenuInput::TurnOff();
}

}  // namespace game

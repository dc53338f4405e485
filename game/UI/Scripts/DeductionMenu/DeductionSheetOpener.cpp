#include "game/UI/Scripts/DeductionMenu/DeductionSheetOpener.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Localization/LocalizableTMPText.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DeductionSheetOpener)

void DeductionSheetOpener::Describe(engine::Fields<DeductionSheetOpener>& f) {
    f.Inherit<MenuInput>();
    f("sheet", &DeductionSheetOpener::sheet);
    f("deduction", &DeductionSheetOpener::deduction);
    f("title", &DeductionSheetOpener::title);
}

void DeductionSheetOpener::TurnOn() {
    MenuInput::TurnOn();
    if (title && deduction) title->setKey(deduction->NameKey);
    if (!sheet) return;
    sheet->Setup(deduction);
    sheet->setEnabled(true);
}

void DeductionSheetOpener::TurnOff() {
    if (sheet) sheet->Setup(nullptr);
    MenuInput::TurnOff();
}

}  // namespace game

#include "game/UI/Scripts/HintMenu/HintListButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/Localization/LocalizableTMPText.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(HintListButton)

void HintListButton::Describe(engine::Fields<HintListButton>& f) {
    f.Inherit<ChangeColorTextButton>();
    f("deductionSO", &HintListButton::deductionSO);
    f("nameLabel", &HintListButton::nameLabel);
}

void HintListButton::Setup() {
    if (!deductionSO) return;
    if (nameLabel) nameLabel->setKey(deductionSO->NameKey);
    enteredColor = deductionSO->normal;
    clickedColor = deductionSO->clicked;
}

void HintListButton::ForcePointerExit() { StateButton::OnPointerExited(); }

bool HintListButton::ShowsEnteredColor() const { return image && image->color() == enteredColor; }

void HintListButton::OnPointerEntered() {
    if (!InputService::IsMousingMenus) ChangeColorTextButton::OnPointerEntered();
}

void HintListButton::OnPointerExited() {
    if (!InputService::IsMousingMenus) ChangeColorTextButton::OnPointerExited();
}

StateButton::ButtonState HintListButton::ChangeState(ButtonState state) { return ChangeColorTextButton::ChangeState(state); }

}  // namespace game

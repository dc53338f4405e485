/*
 * Fills one list entry from its deduction and filters the pointer events that reach it. Setup
 * copies the title key and both state colours out of the deduction, so it has to run again
 * whenever deductionSO changes. The enter and exit handlers pass on to the base class only while
 * the pointer is not driving the menus, and ForcePointerExit goes round that filter.
 */
#include "game/UI/Scripts/HintMenu/HintListButton.h"

#include <cmath>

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

bool HintListButton::ShowsEnteredColor() const {
    if (!image) return false;
    // A finished colour blend may end a rounding step away from its target.
    constexpr float kTolerance = 1.0f / 255.0f;
    const engine::Color& shown = image->color();
    // Alpha counts as well: a single channel more than about 0.0039 away, one step of an 8-bit
    // channel, makes the answer false.
    return std::abs(shown.r - enteredColor.r) <= kTolerance && std::abs(shown.g - enteredColor.g) <= kTolerance &&
           std::abs(shown.b - enteredColor.b) <= kTolerance && std::abs(shown.a - enteredColor.a) <= kTolerance;
}

void HintListButton::OnPointerEntered() {
    if (!InputService::IsMousingMenus) ChangeColorTextButton::OnPointerEntered();
}

void HintListButton::OnPointerExited() {
    if (!InputService::IsMousingMenus) ChangeColorTextButton::OnPointerExited();
}

StateButton::ButtonState HintListButton::ChangeState(ButtonState state) { return ChangeColorTextButton::ChangeState(state); }

}  // namespace game

/*
 * Fills an option row from either a dialogue option or an inventory item, and decides which
 * presses count. Mouse presses pass through CountsPointer before they reach BaseButton; the
 * decline key instead works an end option directly, as if the pointer were on it. The canvas
 * group's interactable flag is the common gate for both ways.
 */
#include "game/Dialogue/DialogueOptionButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/Dialogue/DialogueConversation.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/Localization/LocalizationService.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DialogueOptionButton)

void DialogueOptionButton::Describe(engine::Fields<DialogueOptionButton>& f) {
    f.Inherit<BaseButton>();
    f("text", &DialogueOptionButton::text);
    f("canvasGroup", &DialogueOptionButton::canvasGroup);
}

// The translation is looked up under the conversation and section the option belongs to.
std::string DialogueOptionButton::OptionText(const DialogueSectionEndOption& option) {
    // Each step may be missing; without a current section the option keeps the text from the file.
    const BaseDialogue* box = DialogueService::Instance ? DialogueService::Instance->CurrentDialogue.get() : nullptr;
    const DialogueConversation* conversation = box ? box->GetCurrentConversation() : nullptr;
    const DialogueSection* section = conversation ? conversation->GetCurrentSection() : nullptr;
    std::string translated;
    // Option indexes start at 0 but the lookup numbers them from 1, so index 0 asks for option 1.
    if (section && LocalizationService::GetLocalisedOption(conversation->Id, section->Id, option.Index + 1, translated))
        return translated;
    return option.OptionText;
}

void DialogueOptionButton::Setup(const DialogueSectionEndOption& option, const engine::Color& light,
                                 const engine::Color& dark) {
    if (text) text->setText(OptionText(option));
    gameObject()->SetActive(true);
    color = light;
    darkColor = dark;
    _isEnd = option.IsEnd;
}

void DialogueOptionButton::Setup(const InventoryItem* item, DeductionSO::AlternativeWordType alternativeWordType) {
    word = item;
    gameObject()->SetActive(true);
    if (!text) return;
    const bool english = SettingsService::Instance().CurrentLanguage == "English";
    // In English the alternative word type is ignored and None is asked for. A null item gives an
    // empty text.
    const std::string key =
        item ? item->GetAlternativeSpelling(english ? DeductionSO::AlternativeWordType::None : alternativeWordType) : "";
    // A key without a translation is shown as it is.
    text->setText(item ? LocalizationService::GetLocalisedText(key).value_or(key) : "");
    text->setColor(textBlack);
}

// Undoes what a menu's choice animation leaves behind, such as alpha 0 and a blocked row.
void DialogueOptionButton::MakeAvailable() {
    if (canvasGroup) canvasGroup->setAlpha(1.0f);
    SetInteractable(true);
    if (engine::RectTransform* rect = GetRectTransform()) rect->setAnchoredPositionX(0.0f);
}

void DialogueOptionButton::SetInteractable(bool interactable) {
    if (canvasGroup) canvasGroup->interactable = interactable;
}

// A button without a canvas group cannot be blocked and always counts as interactable.
bool DialogueOptionButton::IsInteractable() const { return !canvasGroup || canvasGroup->interactable; }

bool DialogueOptionButton::CountsPointer() const {
    return IsMouseEntered() && InputService::IsMousingMenus && IsInteractable();
}

void DialogueOptionButton::Mouse0Down() {
    if (CountsPointer()) BaseButton::Mouse0Down();
}

void DialogueOptionButton::Mouse0Up() {
    if (CountsPointer()) BaseButton::Mouse0Up();
}

void DialogueOptionButton::DeclineDown() {
    // Only an end option answers, and not while it is already entered, so a row under the pointer
    // is not entered twice.
    if (!_isEnd || !IsInteractable() || IsEntered()) return;
    OnPointerEntered();
    OnButtonDown();
}

void DialogueOptionButton::DeclineUp() {
    // Presses directly, without asking whether the button is still entered.
    if (_isEnd && _inputEnabled && IsInteractable()) OnButtonPressed();
}

}  // namespace game

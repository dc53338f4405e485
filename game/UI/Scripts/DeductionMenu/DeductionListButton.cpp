/*
 * Keeps one list row in step with its deduction. Setup picks the counter look or the solved look,
 * and ExpandButton opens or folds the area of clue words. Opening fills the area with the owned
 * words, derives its height from their number and reports it through OnExpandButton, so that a
 * listening list can move its other rows. deductionSO has to be set before Setup, which does
 * nothing without it.
 */
#include "game/UI/Scripts/DeductionMenu/DeductionListButton.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/DeductionMenu/WordButtonColorsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DeductionListButton)

void DeductionListButton::Describe(engine::Fields<DeductionListButton>& f) {
    f.Inherit<ChangeColorTextButton>();
    f("nameLabel", &DeductionListButton::nameLabel);
    f("wordNumberText", &DeductionListButton::wordNumberText);
    f("allWordColor", &DeductionListButton::allWordColor);
    f("someWordColor", &DeductionListButton::someWordColor);
    f("tick", &DeductionListButton::tick);
    f("completeColorEntered", &DeductionListButton::completeColorEntered);
    f("completeColorClicked", &DeductionListButton::completeColorClicked);
    f("allClueArea", &DeductionListButton::allClueArea);
    f("clueWordTemplate", &DeductionListButton::clueWordTemplate);
}

void DeductionListButton::OnEnable() {
    // Cleared on each showing, so a row solved during the previous one counts as plainly solved
    // and ExpandButton refuses to open it.
    completeJustNow = false;
    ChangeColorTextButton::OnEnable();
    Setup();
}

void DeductionListButton::OnDisable() {
    // Folding sends OnExpandButton, so a listening list can take back the room the row had used.
    if (IsExpanded()) ExpandButton(false);
    ChangeColorTextButton::OnDisable();
}

bool DeductionListButton::IsSolved() const { return DeductionWordMenu::IsDeductionComplete(deductionSO); }

// Reads the area's own active flag, not its visibility, so a row hidden along with its page still
// counts as expanded and OnDisable can fold it.
bool DeductionListButton::IsExpanded() const { return allClueArea && allClueArea->gameObject()->activeSelf(); }

void DeductionListButton::Setup() {
    if (!deductionSO) return;
    if (nameLabel) nameLabel->setKey(deductionSO->NameKey);
    if (IsSolved()) ShowSolved();
    else ShowCounter();
}

void DeductionListButton::ShowCounter() {
    const auto [owned, total] = deductionSO->GetUnlockedWordsTotal();
    if (wordNumberText) {
        wordNumberText->gameObject()->SetActive(true);
        wordNumberText->setText(std::to_string(owned) + "/" + std::to_string(total));
        wordNumberText->setColor(owned == total ? allWordColor : someWordColor);
    }
    if (tick) tick->SetActive(false);
    // Both looks must set the entered and clicked colours, or a row given another deduction would
    // keep the old pair.
    enteredColor = deductionSO->normal;
    clickedColor = deductionSO->clicked;
}

void DeductionListButton::ShowSolved() {
    if (wordNumberText) wordNumberText->gameObject()->SetActive(false);
    if (tick) tick->SetActive(true);
    enteredColor = completeColorEntered;
    clickedColor = completeColorClicked;
    ClearClueWords();
}

void DeductionListButton::ClearClueWords() {
    for (LocalizableTMPText* label : clueWords)
        if (label) engine::GameObject::Destroy(label->gameObject());
    clueWords.clear();
}

void DeductionListButton::ExpandButton(bool expand) {
    // Returning when the state already matches keeps the event to one per change; a repeat would
    // make the list shift its rows twice.
    if (!allClueArea || !deductionSO || IsExpanded() == expand) return;
    // A solved row never expands; one that is open when its deduction gets solved elsewhere must
    // still fold away, or the next deduction shown in the row inherits its words.
    if (expand && IsSolved() && !completeJustNow) return;
    // Read before the area is switched off, as this is the height the list has to take back.
    const float heightBefore = allClueArea->size().y;
    allClueArea->gameObject()->SetActive(expand);
    if (!expand) {
        OnExpandButton.Invoke(false, this, heightBefore);
        return;
    }
    // Rounds up to whole lines: 7 words give (7 + 2) / 3 = 3 lines and a height of 3 * 38 + 30 =
    // 144. With no words the height stays 0, without the margin.
    const int lines = (FillClueWords() + kWordsPerLine - 1) / kWordsPerLine;
    float height = static_cast<float>(lines) * kLineHeight;
    if (height > 0.0f) height += kAreaMargin;
    allClueArea->setSizeDelta({allClueArea->sizeDelta().x, height});
    OnExpandButton.Invoke(true, this, height);
}

int DeductionListButton::FillClueWords() {
    std::size_t used = 0;
    const WordButtonColorsService* colours = WordButtonColorsService::Instance.get();
    for (const InventoryItem* word : deductionSO->allWordList) {
        if (!word || !PlayerInventory::HasItem(word) || word->wordType == InventoryItem::WordType::Suspect) continue;
        LocalizableTMPText* label = ClueLabelAt(used);
        // Stops at the first label that can't be made, so the returned count covers just the words
        // that have one.
        if (!label) break;
        label->setKey(word->nameKey);
        if (colours) label->setColor(colours->GetWordColor(word->wordType).second);
        ++used;
    }
    // Drops labels left from a longer list: after 6 words, a list of 4 destroys the last two.
    // Trimming at the back keeps each remaining label's index equal to its place.
    while (clueWords.size() > used) {
        if (LocalizableTMPText* extra = clueWords.back()) engine::GameObject::Destroy(extra->gameObject());
        clueWords.pop_back();
    }
    return static_cast<int>(used);
}

LocalizableTMPText* DeductionListButton::ClueLabelAt(std::size_t place) {
    // A reused label keeps the position it got when created, which is right as long as labels are
    // added and removed at the back.
    if (place < clueWords.size()) return clueWords[place];
    if (!clueWordTemplate) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*clueWordTemplate, allClueArea->gameObject());
    LocalizableTMPText* label = copy ? copy->GetComponent<LocalizableTMPText>() : nullptr;
    if (!label) {
        if (copy) engine::GameObject::Destroy(copy);
        return nullptr;
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform())) {
        const auto column = static_cast<float>(place % kWordsPerLine);
        const auto line = static_cast<float>(place / kWordsPerLine);
        rect->setAnchoredPosition({kAreaMargin / 2 + column * kWordWidth, -(kAreaMargin / 2 + line * kLineHeight)});
    }
    clueWords.push_back(label);
    return label;
}

void DeductionListButton::OnPointerEntered() {
    if (InputService::IsMousingMenus) return;
    ChangeColorTextButton::OnPointerEntered();
    ExpandButton(true);
}

void DeductionListButton::OnPointerExited() {
    if (InputService::IsMousingMenus) return;
    ChangeColorTextButton::OnPointerExited();
    ExpandButton(false);
}

// Goes straight to the base, past the IsMousingMenus check above, so the list can reset the
// colours in mouse mode while the attached row stays open.
void DeductionListButton::ForcePointerExit() { ChangeColorTextButton::OnPointerExited(); }

StateButton::ButtonState DeductionListButton::ChangeState(ButtonState state) { return ChangeColorTextButton::ChangeState(state); }

}  // namespace game

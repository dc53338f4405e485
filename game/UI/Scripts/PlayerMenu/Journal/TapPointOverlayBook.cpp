#include "game/UI/Scripts/PlayerMenu/Journal/TapPointOverlayBook.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordButton.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordPopupMenu.h"
#include "game/UI/Scripts/MainMenu/DifficultyModeMenu.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalMenu.h"
#include "game/UI/Scripts/PlayerMenu/Journal/SurmisalNotReadyTutorial.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(TapPointOverlayBook)

namespace {

constexpr int kBlankCount = 3;

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

bool OwnsEveryWord(const DeductionSO& deduction) {
    const auto [owned, total] = deduction.GetUnlockedWordsTotal();
    return owned == total;
}

/// The saved work of a deduction, or none.
const DeductionWorkSave* WorkOf(const DeductionSO* deduction) {
    return deduction ? DeductionWordMenu::GetDeductionAnswers(deduction->assetName()) : nullptr;
}

bool IsCompleted(const DeductionWorkSave* work) { return work && work->Completed; }

bool IsFilled(const DeductionWorkSave* work, int blank) {
    return work && blank < static_cast<int>(work->currentWords.size()) &&
           !work->currentWords[static_cast<std::size_t>(blank)].empty();
}

template <class Event, class Owner, class Handler>
void ListenOnce(Event& event, Owner* owner, Handler handler) {
    event.Remove(owner, handler);
    event.Add(owner, handler);
}

}  // namespace

void TapPointOverlayBook::Describe(engine::Fields<TapPointOverlayBook>& f) {
    f("rectTransform", &TapPointOverlayBook::rectTransform);
    f("childRectTransform", &TapPointOverlayBook::childRectTransform);
    f("button", &TapPointOverlayBook::button);
    f("deductionMenu", &TapPointOverlayBook::deductionMenu);
    f("firstDeduction", &TapPointOverlayBook::firstDeduction);
    f("tutorialDeductionBlocker", &TapPointOverlayBook::tutorialDeductionBlocker);
    f("wordPopupMenu", &TapPointOverlayBook::wordPopupMenu);
    f("label1", &TapPointOverlayBook::label1);
    f("canvasGroupMessage", &TapPointOverlayBook::canvasGroupMessage);
    f("textAnimator", &TapPointOverlayBook::textAnimator);
    f("secondDeduction", &TapPointOverlayBook::secondDeduction);
    f("message", &TapPointOverlayBook::message);
}

// --- the show step -------------------------------------------------------------------------------

void TapPointOverlayBook::OnEnable() { ShowStep(); }

void TapPointOverlayBook::ShowStep() {
    Place();
    ListenOnce(DifficultyModeMenu::OnNewGameLoaded, this, &TapPointOverlayBook::GameReset);
    HideMarkerAndBlocker();
    // Right after the third blank was filled: the guide is done with the first deduction.
    if (_index == kBlankCount - 1) {
        _index = 0;
        return;
    }
    if (button) ListenOnce(button->OnPressed, this, &TapPointOverlayBook::OnPressed);
    _listenedButton.reset(button);
    if (PointAtFirstDeduction()) return;
    WatchSecondDeduction();
}

void TapPointOverlayBook::Place() {
    if (!rectTransform) return;
    const bool tablet = MenuService::IsTablet();
    rectTransform->setLocalScale(glm::vec3(tablet ? kTabletScale : 1.0f));
    rectTransform->setAnchoredPosition({0.0f, tablet ? kTabletY : 0.0f});
}

void TapPointOverlayBook::HideMarkerAndBlocker() {
    _deductionMode = false;
    if (childRectTransform) SetActive(childRectTransform->gameObject(), false);
    SetActive(tutorialDeductionBlocker, false);
}

bool TapPointOverlayBook::PointAtFirstDeduction() {
    const DeductionWorkSave* work = WorkOf(firstDeduction);
    if (!firstDeduction || IsCompleted(work) || !OwnsEveryWord(*firstDeduction)) return false;
    ShowJournalPage(JournalMenu::kDeductionPage);
    for (int blank = 0; blank < kBlankCount; ++blank) {
        if (IsFilled(work, blank)) continue;
        _index = blank;
        _deductionMode = true;
        if (childRectTransform) SetActive(childRectTransform->gameObject(), true);
        PlaceMarkerOnBlank();
        return true;
    }
    // Every blank filled, and the sentence still wrong.
    message = kAgainKey;
    IncompleteDeduction();
    return false;
}

void TapPointOverlayBook::WatchSecondDeduction() {
    const DeductionWorkSave* work = WorkOf(secondDeduction);
    if (!work || work->Completed) return;
    ListenOnce(DeductionWordMenu::OnDeductionFilledWrong, this, &TapPointOverlayBook::IncompleteDeduction);
    message = kMoreKey;
    bool allFilled = true;
    for (int blank = 0; blank < static_cast<int>(work->currentWords.size()); ++blank) allFilled = allFilled && IsFilled(work, blank);
    if (allFilled && !OwnsEveryWord(*secondDeduction)) IncompleteDeduction();
}

void TapPointOverlayBook::ShowJournalPage(int page) const {
    const MenuService* menus = MenuService::Instance.get();
    JournalMenu* journal = menus ? menus->playerMenu : nullptr;
    if (journal && journal->GetCurrentPage() != page) journal->SwitchMenu(page, false, 0);
}

// The sheet lays its sentence out when it shows a deduction and scrolls it, so the tap point is
// put over its blank every frame rather than at a place fixed once.
void TapPointOverlayBook::LateUpdate() {
    if (_deductionMode) PlaceMarkerOnBlank();
}

void TapPointOverlayBook::PlaceMarkerOnBlank() const {
    const DeductionWordButton* blank = deductionMenu ? deductionMenu->GetWordButton(_index) : nullptr;
    const engine::RectTransform* at = blank ? blank->GetRectTransform() : nullptr;
    if (!at || !childRectTransform) return;
    const std::array<glm::vec3, 4> corners = at->worldCorners();
    childRectTransform->setPosition((corners[0] + corners[2]) * 0.5f);
}

// --- the steps -----------------------------------------------------------------------------------

void TapPointOverlayBook::OnPressed(BaseButton* /*pressed*/) {
    if (!_deductionMode) return;
    if (DeductionWordButton* blank = deductionMenu ? deductionMenu->GetWordButton(_index) : nullptr) blank->OnButtonPressed();
    SetActive(tutorialDeductionBlocker, true);
    if (childRectTransform) SetActive(childRectTransform->gameObject(), false);
    _deductionMode = false;
    if (wordPopupMenu) ListenOnce(wordPopupMenu->OnWordSelected, this, &TapPointOverlayBook::OnWordSelected);
    _listenedPicker.reset(wordPopupMenu);
}

void TapPointOverlayBook::OnWordSelected(const InventoryItem* /*word*/) {
    SetActive(tutorialDeductionBlocker, false);
    if (wordPopupMenu) wordPopupMenu->OnWordSelected.Remove(this, &TapPointOverlayBook::OnWordSelected);
    if (_index == kBlankCount - 1 && !IsCompleted(WorkOf(firstDeduction))) {
        message = kAgainKey;
        IncompleteDeduction();
    }
    ShowStep();
}

void TapPointOverlayBook::IncompleteDeduction() {
    const DeductionWorkSave* second = WorkOf(secondDeduction);
    if (second && !second->Completed && OwnsEveryWord(*secondDeduction)) return;
    ShowMessage(message);
    ListenOnce(DeductionWordMenu::OnCompleteDeduction, this, &TapPointOverlayBook::CompletedDeduction);
    DeductionWordMenu::OnDeductionFilledWrong.Remove(this, &TapPointOverlayBook::IncompleteDeduction);
}

void TapPointOverlayBook::CompletedDeduction() {
    DeductionWordMenu::OnCompleteDeduction.Remove(this, &TapPointOverlayBook::CompletedDeduction);
    HideMessage();
}

void TapPointOverlayBook::ShowMessage(const std::string& key) {
    if (canvasGroupMessage) canvasGroupMessage->setAlpha(1.0f);
    if (label1) label1->setKey(key);
    if (textAnimator) textAnimator->Show(false);
}

void TapPointOverlayBook::HideMessage() {
    if (canvasGroupMessage) canvasGroupMessage->setAlpha(0.0f);
}

void TapPointOverlayBook::GameReset() {
    _index = 0;
    HideMarkerAndBlocker();
}

// --- hiding --------------------------------------------------------------------------------------

void TapPointOverlayBook::OnDisable() { StopListening(); }

void TapPointOverlayBook::OnDestroy() {
    StopListening();
    DifficultyModeMenu::OnNewGameLoaded.Remove(this, &TapPointOverlayBook::GameReset);
}

// The tap point and the picker may go before the overlay when the scene closes: they are reached
// through handles that read as none once they are gone.
void TapPointOverlayBook::StopListening() {
    if (_listenedButton) _listenedButton->OnPressed.Remove(this, &TapPointOverlayBook::OnPressed);
    if (_listenedPicker) _listenedPicker->OnWordSelected.Remove(this, &TapPointOverlayBook::OnWordSelected);
    DeductionWordMenu::OnCompleteDeduction.Remove(this, &TapPointOverlayBook::CompletedDeduction);
    DeductionWordMenu::OnDeductionFilledWrong.Remove(this, &TapPointOverlayBook::IncompleteDeduction);
}

}  // namespace game

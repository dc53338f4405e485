#include "game/UI/Scripts/PlayerMenu/Journal/TapPointOverlayBook.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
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
#include "game/UI/Scripts/SuspectMenu/SuspectNameVerticalList.h"
#include "game/UI/Scripts/SuspectMenu/SuspectScrollGrid.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(TapPointOverlayBook)

namespace {

constexpr int kBlankCount = 3;
constexpr int kLastNameSlot = 1;
constexpr glm::ivec2 kFirstCard{0, 0};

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
    f("suspectNameMenu", &TapPointOverlayBook::suspectNameMenu);
    f("firstSuspect", &TapPointOverlayBook::firstSuspect);
    f("tutorialDeductionBlocker", &TapPointOverlayBook::tutorialDeductionBlocker);
    f("tutorialSuspectBlocker", &TapPointOverlayBook::tutorialSuspectBlocker);
    f("wordPopupMenu", &TapPointOverlayBook::wordPopupMenu);
    f("suspectWordPopupMenu", &TapPointOverlayBook::suspectWordPopupMenu);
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
    if (PointAtFirstDeduction() || PointAtFirstSuspect()) return;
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
    _suspectMode = false;
    ShowMarker(false);
    SetActive(tutorialDeductionBlocker, false);
    SetActive(tutorialSuspectBlocker, false);
}

void TapPointOverlayBook::ShowMarker(bool on) const {
    if (childRectTransform) SetActive(childRectTransform->gameObject(), on);
}

bool TapPointOverlayBook::PointAtFirstDeduction() {
    const DeductionWorkSave* work = WorkOf(firstDeduction);
    if (!firstDeduction || IsCompleted(work) || !OwnsEveryWord(*firstDeduction)) return false;
    ShowJournalPage(JournalMenu::kDeductionPage);
    for (int blank = 0; blank < kBlankCount; ++blank) {
        if (IsFilled(work, blank)) continue;
        _index = blank;
        _deductionMode = true;
        ShowMarker(true);
        PlaceMarkerOnBlank();
        return true;
    }
    // Every blank filled, and the sentence still wrong.
    message = kAgainKey;
    IncompleteDeduction();
    return false;
}

// The card only opens for a character already met, so the guide waits for that too: a tap point
// on a card that cannot open would lead nowhere.
bool TapPointOverlayBook::PointAtFirstSuspect() {
    if (!firstSuspect || SuspectService::CheckForCorrect(firstSuspect) || !SuspectService::CheckCanComplete(*firstSuspect))
        return false;
    ShowJournalPage(JournalMenu::kSuspectsPage);
    ListenOnce(SuspectNameVerticalList::OnCompleteName, this, &TapPointOverlayBook::CompletedName);
    if (_susIndex > kLastNameSlot) _susIndex = 0;
    _suspectMode = true;
    ShowMarker(true);
    PlaceMarkerOnName();
    return true;
}

SuspectNameVerticalList* TapPointOverlayBook::FirstSlot() const {
    if (!suspectNameMenu) return nullptr;
    const auto found = suspectNameMenu->slots.find(kFirstCard);
    return found == suspectNameMenu->slots.end() ? nullptr : found->second;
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

// The journal may turn to a page of its own choosing once it has opened (the suspect page when
// a name can be completed), after the overlay showed: the guide's page is turned to again at the
// end of that frame, once, so a tab the player taps later is not taken back.
void TapPointOverlayBook::ShowJournalPage(int page) {
    TurnJournalTo(page);
    _pageToShow = page;
}

void TapPointOverlayBook::TurnJournalTo(int page) {
    const MenuService* menus = MenuService::Instance.get();
    JournalMenu* journal = menus ? menus->playerMenu : nullptr;
    if (journal && journal->GetCurrentPage() != page) journal->SwitchMenu(page, false, 0);
}

// The sheet lays its sentence out when it shows a deduction and scrolls it, and the suspect page
// builds its cards when it shows, so the tap point is put over its blank or name slot every frame
// rather than at a place fixed once.
void TapPointOverlayBook::LateUpdate() {
    if (_pageToShow != kNoPage) TurnJournalTo(std::exchange(_pageToShow, kNoPage));
    if (_deductionMode) PlaceMarkerOnBlank();
    if (_suspectMode) PlaceMarkerOnName();
}

void TapPointOverlayBook::PlaceMarkerOnBlank() const {
    const DeductionWordButton* blank = deductionMenu ? deductionMenu->GetWordButton(_index) : nullptr;
    PlaceMarkerOn(blank ? blank->GetRectTransform() : nullptr);
}

void TapPointOverlayBook::PlaceMarkerOnName() const {
    const SuspectNameVerticalList* slot = FirstSlot();
    const DeductionWordButton* name = slot ? slot->NameButton(_susIndex) : nullptr;
    PlaceMarkerOn(name ? name->GetRectTransform() : nullptr);
}

void TapPointOverlayBook::PlaceMarkerOn(const engine::RectTransform* at) const {
    if (!at || !childRectTransform) return;
    const std::array<glm::vec3, 4> corners = at->worldCorners();
    childRectTransform->setPosition((corners[0] + corners[2]) * 0.5f);
}

// --- the steps -----------------------------------------------------------------------------------

void TapPointOverlayBook::OnPressed(BaseButton* /*pressed*/) {
    if (_deductionMode) {
        if (DeductionWordButton* blank = deductionMenu ? deductionMenu->GetWordButton(_index) : nullptr) blank->OnButtonPressed();
        SetActive(tutorialDeductionBlocker, true);
        ShowMarker(false);
        _deductionMode = false;
        if (wordPopupMenu) ListenOnce(wordPopupMenu->OnWordSelected, this, &TapPointOverlayBook::OnWordSelected);
        _listenedPicker.reset(wordPopupMenu);
    } else if (_suspectMode) {
        // The card opens first, so its name slot has the input that opens the name picker.
        SuspectNameVerticalList* slot = FirstSlot();
        if (suspectNameMenu && slot) suspectNameMenu->SetButtonTutorial(suspectNameMenu->ButtonAt(kFirstCard));
        if (DeductionWordButton* name = slot ? slot->NameButton(_susIndex) : nullptr) name->OnButtonPressed();
        ShowMarker(false);
        _suspectMode = false;
        if (suspectWordPopupMenu)
            ListenOnce(suspectWordPopupMenu->OnWordSelected, this, &TapPointOverlayBook::OnWordSelectedSuspect);
        _listenedSuspectPicker.reset(suspectWordPopupMenu);
        SetActive(tutorialSuspectBlocker, true);
    }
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

void TapPointOverlayBook::OnWordSelectedSuspect(const InventoryItem* /*word*/) {
    ++_susIndex;
    SetActive(tutorialSuspectBlocker, false);
    if (suspectWordPopupMenu)
        suspectWordPopupMenu->OnWordSelected.Remove(this, &TapPointOverlayBook::OnWordSelectedSuspect);
    // The card writes and judges the name on the same pick; the guide looks two frames later.
    _afterNameCall.Kill();
    _afterNameCall = engine::Tweens::DelayedCall(2.0f * engine::Time::unscaledDeltaTime(), [this] { AfterNameChosen(); },
                                                 engine::TweenTime::Unscaled);
    _afterNameCall.SetLink(this);
}

void TapPointOverlayBook::AfterNameChosen() {
    if (SuspectService::CheckForCorrect(firstSuspect)) return;
    if (_susIndex > kLastNameSlot)
        IncompleteSuspectName();
    else
        ShowStep();
}

void TapPointOverlayBook::IncompleteDeduction() {
    const DeductionWorkSave* second = WorkOf(secondDeduction);
    if (second && !second->Completed && OwnsEveryWord(*secondDeduction)) return;
    ShowMessage(message);
    ListenOnce(DeductionWordMenu::OnCompleteDeduction, this, &TapPointOverlayBook::CompletedDeduction);
    DeductionWordMenu::OnDeductionFilledWrong.Remove(this, &TapPointOverlayBook::IncompleteDeduction);
}

void TapPointOverlayBook::IncompleteSuspectName() { ShowMessage(kSuspectKey); }

void TapPointOverlayBook::CompletedDeduction() {
    DeductionWordMenu::OnCompleteDeduction.Remove(this, &TapPointOverlayBook::CompletedDeduction);
    HideMessage();
}

void TapPointOverlayBook::CompletedName() {
    HideMessage();
    ListenOnce(DeductionWordMenu::OnDeductionFilledWrong, this, &TapPointOverlayBook::IncompleteDeduction);
    message = kMoreKey;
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
    _susIndex = 0;
    HideMarkerAndBlocker();
}

// --- hiding --------------------------------------------------------------------------------------

// A name chosen just before the journal closed is looked at again when it opens: the show step
// runs then.
void TapPointOverlayBook::OnDisable() {
    _afterNameCall.Kill();
    _pageToShow = kNoPage;
    StopListening();
}

void TapPointOverlayBook::OnDestroy() {
    StopListening();
    DifficultyModeMenu::OnNewGameLoaded.Remove(this, &TapPointOverlayBook::GameReset);
}

// The tap point and the pickers may go before the overlay when the scene closes: they are reached
// through handles that read as none once they are gone.
void TapPointOverlayBook::StopListening() {
    if (_listenedButton) _listenedButton->OnPressed.Remove(this, &TapPointOverlayBook::OnPressed);
    if (_listenedPicker) _listenedPicker->OnWordSelected.Remove(this, &TapPointOverlayBook::OnWordSelected);
    if (_listenedSuspectPicker)
        _listenedSuspectPicker->OnWordSelected.Remove(this, &TapPointOverlayBook::OnWordSelectedSuspect);
    SuspectNameVerticalList::OnCompleteName.Remove(this, &TapPointOverlayBook::CompletedName);
    DeductionWordMenu::OnCompleteDeduction.Remove(this, &TapPointOverlayBook::CompletedDeduction);
    DeductionWordMenu::OnDeductionFilledWrong.Remove(this, &TapPointOverlayBook::IncompleteDeduction);
}

}  // namespace game

#pragma once
// TapPointOverlayBook: the journal's guide for a first-time player on the touch layout. While the
// first deduction is open with all its words owned, a pulsing tap point stands on its next empty
// blank; tapping it opens that blank's word picker behind a blocker that keeps the rest of the
// journal out of reach, and after the pick the point moves on to the next blank. A sentence
// filled and still wrong gets the message to try again. Then, while the first character can be
// named and is not yet, the point stands on its first-name slot and after that on its last-name
// slot on the suspect page; both filled and wrong gets the message that the name is wrong.
// Afterwards a second deduction filled wrong while words are missing gets the message that more
// words are needed.
//
// The point follows the blank or name slot it stands on, so it fits whatever line and language
// the sentence is laid out in and wherever the page puts the character's card. The guide's progress lives for the run and is reset by a new game; it is not
// saved. Each event is listened to at most once, however often the overlay is shown.
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class BaseButton;
class DeductionSO;
class DeductionWordMenu;
class DeductionWordPopupMenu;
class DialogueCharacter;
class InventoryItem;
class LocalizableTMPText;
class SuspectNameVerticalList;
class SuspectScrollGrid;
class SurmisalNotReadyTutorial;

class TapPointOverlayBook : public engine::Behaviour {
public:
    static constexpr const char* kMoreKey = "Tutorial.Mobile.More";
    static constexpr const char* kAgainKey = "Tutorial.Mobile.Again";
    static constexpr const char* kSuspectKey = "Tutorial.Mobile.Suspect";
    static constexpr float kTabletScale = 0.7f;
    static constexpr float kTabletY = -34.0f;

    engine::RectTransform* rectTransform = nullptr;
    engine::RectTransform* childRectTransform = nullptr;
    BaseButton* button = nullptr;
    DeductionWordMenu* deductionMenu = nullptr;
    const DeductionSO* firstDeduction = nullptr;
    SuspectScrollGrid* suspectNameMenu = nullptr;
    const DialogueCharacter* firstSuspect = nullptr;
    engine::GameObject* tutorialDeductionBlocker = nullptr;
    engine::GameObject* tutorialSuspectBlocker = nullptr;
    DeductionWordPopupMenu* wordPopupMenu = nullptr;
    DeductionWordPopupMenu* suspectWordPopupMenu = nullptr;
    LocalizableTMPText* label1 = nullptr;
    engine::CanvasGroup* canvasGroupMessage = nullptr;
    SurmisalNotReadyTutorial* textAnimator = nullptr;
    const DeductionSO* secondDeduction = nullptr;
    std::string message = kMoreKey;

    static void Describe(engine::Fields<TapPointOverlayBook>& f);

    void GameReset();
    void OnPressed(BaseButton* pressed);
    void OnWordSelected(const InventoryItem* word);
    void OnWordSelectedSuspect(const InventoryItem* word);
    void IncompleteDeduction();
    void IncompleteSuspectName();
    void CompletedDeduction();
    void CompletedName();

    /// The blank the tap point stands on (0, 1 or 2), and whether it stands on one.
    int PointedBlank() const { return _index; }
    bool PointsAtBlank() const { return _deductionMode; }
    /// The name slot the tap point stands on (0 first name, 1 last name), and whether it does.
    int PointedName() const { return _susIndex; }
    bool PointsAtName() const { return _suspectMode; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    /// Runs when the overlay shows and after each step of the guide.
    void ShowStep();
    void Place();
    void HideMarkerAndBlocker();
    /// Points at the first deduction's next empty blank; false when it has none to point at.
    bool PointAtFirstDeduction();
    /// Points at the first character's next name slot; false when it is not to be named now.
    bool PointAtFirstSuspect();
    /// The first character's card on the suspect page, or none while the page has none.
    SuspectNameVerticalList* FirstSlot() const;
    /// The guide's step after a name was chosen, once the card has judged it.
    void AfterNameChosen();
    void WatchSecondDeduction();
    void ShowJournalPage(int page);
    static void TurnJournalTo(int page);
    void PlaceMarkerOnBlank() const;
    void PlaceMarkerOnName() const;
    void PlaceMarkerOn(const engine::RectTransform* at) const;
    void ShowMarker(bool on) const;
    void ShowMessage(const std::string& key);
    void HideMessage();
    void StopListening();

    bool _deductionMode = false;
    bool _suspectMode = false;
    int _index = 0;
    int _susIndex = 0;
    static constexpr int kNoPage = -1;
    /// The page the guide turned the journal to, turned to again at the end of the frame.
    int _pageToShow = kNoPage;
    engine::Ref<BaseButton> _listenedButton;
    engine::Ref<DeductionWordPopupMenu> _listenedPicker;
    engine::Ref<DeductionWordPopupMenu> _listenedSuspectPicker;
    engine::Tween _afterNameCall;
};

}  // namespace game

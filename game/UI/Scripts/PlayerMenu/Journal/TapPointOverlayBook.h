#pragma once
// TapPointOverlayBook: the journal's guide for a first-time player on the touch layout. While the
// first deduction is open with all its words owned, a pulsing tap point stands on its next empty
// blank; tapping it opens that blank's word picker behind a blocker that keeps the rest of the
// journal out of reach, and after the pick the point moves on to the next blank. A sentence
// filled and still wrong gets the message to try again; afterwards a second deduction filled
// wrong while words are missing gets the message that more words are needed.
//
// The point follows the blank it stands on, so it fits whatever line and language the sentence
// is laid out in. The guide's progress lives for the run and is reset by a new game; it is not
// saved. Each event is listened to at most once, however often the overlay is shown.
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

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
class InventoryItem;
class LocalizableTMPText;
class SurmisalNotReadyTutorial;

class TapPointOverlayBook : public engine::Behaviour {
public:
    static constexpr const char* kMoreKey = "Tutorial.Mobile.More";
    static constexpr const char* kAgainKey = "Tutorial.Mobile.Again";
    static constexpr float kTabletScale = 0.7f;
    static constexpr float kTabletY = -34.0f;

    engine::RectTransform* rectTransform = nullptr;
    engine::RectTransform* childRectTransform = nullptr;
    BaseButton* button = nullptr;
    DeductionWordMenu* deductionMenu = nullptr;
    const DeductionSO* firstDeduction = nullptr;
    engine::GameObject* tutorialDeductionBlocker = nullptr;
    DeductionWordPopupMenu* wordPopupMenu = nullptr;
    LocalizableTMPText* label1 = nullptr;
    engine::CanvasGroup* canvasGroupMessage = nullptr;
    SurmisalNotReadyTutorial* textAnimator = nullptr;
    const DeductionSO* secondDeduction = nullptr;
    std::string message = kMoreKey;

    static void Describe(engine::Fields<TapPointOverlayBook>& f);

    void GameReset();
    void OnPressed(BaseButton* pressed);
    void OnWordSelected(const InventoryItem* word);
    void IncompleteDeduction();
    void CompletedDeduction();

    /// The blank the tap point stands on (0, 1 or 2), and whether it stands on one.
    int PointedBlank() const { return _index; }
    bool PointsAtBlank() const { return _deductionMode; }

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
    void WatchSecondDeduction();
    void ShowJournalPage(int page) const;
    void PlaceMarkerOnBlank() const;
    void ShowMessage(const std::string& key);
    void HideMessage();
    void StopListening();

    bool _deductionMode = false;
    int _index = 0;
    engine::Ref<BaseButton> _listenedButton;
    engine::Ref<DeductionWordPopupMenu> _listenedPicker;
};

}  // namespace game

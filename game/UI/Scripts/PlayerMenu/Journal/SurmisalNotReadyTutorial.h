#pragma once
// SurmisalNotReadyTutorial: a short pulsing message of the journal guidance, with an optional
// bouncing arrow. Placed on its own on a deduction page with a deduction, it tells the player to
// find the missing clue words whenever the page shows and that deduction is neither solved nor
// fully gathered. The guide of the journal (TapPointOverlayBook) uses one to show its messages.
// Everything runs on real time: the journal pauses the game.
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class DeductionSO;
class DeductionWordMenu;
class LocalizableTMPText;

class SurmisalNotReadyTutorial : public engine::Behaviour {
public:
    static constexpr const char* kFindKey = "Tutorial.Mobile.Find";

    engine::RectTransform* messageTransform = nullptr;
    engine::CanvasGroup* messageCanvasGroup = nullptr;
    const DeductionSO* deductionSO = nullptr;
    engine::RectTransform* arrowTransform = nullptr;
    engine::CanvasGroup* arrowCanvasGroup = nullptr;
    DeductionWordMenu* deductionMenu = nullptr;
    LocalizableTMPText* label1 = nullptr;

    static void Describe(engine::Fields<SurmisalNotReadyTutorial>& f);

    /// Fades the message (and the arrow) in and starts their pulsing.
    void Show(bool includeArrow);

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartTextLoop();
    void StartArrowLoop();

    engine::Sequence _waitSequence;
    engine::Sequence _animateSequence;
    engine::Sequence _animateSequence2;
};

}  // namespace game

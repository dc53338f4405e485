#pragma once
// AchievementMenu: the achievements screen, a scrolling column of entries (one AchievementButton
// at the start of each authored row) above a completion bar. The share of entries unlocked fills
// the bar, reads as a whole percentage (halves round to even) and places the label along the
// bar, from x 30 empty to 900 full. Only rows whose first entry is active count toward the
// whole, but every unlocked entry counts as unlocked.
//
// The first enable switches on the first entry of each of the last four rows, sizes the content
// to 1027 x 1775 and counts the rows. Turning on, the screen stands hidden above (y 1100) for
// 0.3 s, then fades in over 0.25 s while it drops into place (out-back), reading the bar as it
// starts to move; turning off, it fades in 0.15 s while it rises back in 0.35 s, and only then
// hides. Navigation does not wrap; moving the selection plays the navigation sound, except in
// the frame the screen was enabled. Everything moves on real time.
#include "engine/tween/Sequence.h"
#include "game/InputSystemPlus/UI/Menus/BaseScrollGridMenu.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class RichText;
}  // namespace engine

namespace game {

class AchievementMenu : public BaseScrollGridMenu {
public:
    static constexpr float kHiddenY = 1100.0f;
    static constexpr float kOpenWaitSeconds = 0.3f;
    static constexpr float kFadeInSeconds = 0.25f;
    static constexpr float kFadeOutSeconds = 0.15f;
    static constexpr float kRiseSeconds = 0.35f;
    static constexpr float kLabelStartX = 30.0f;
    static constexpr float kLabelTravel = 870.0f;
    static constexpr int kRowsSwitchedOnAtSetup = 4;

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    engine::Image* fillImage = nullptr;
    engine::RichText* fillText = nullptr;

    static void Describe(engine::Fields<AchievementMenu>& f);

    void OnEnable() override;
    bool EnableInput() override;
    void UpdatePosition(glm::ivec2 position) override;
    void TurnOn() override;
    void TurnOff() override;
    void EnteredButtonFromMouse() override;

    void SetFillAmount();
    int TotalAchievementCount() const { return _totalAchievementCount; }

private:
    void SetupOnce();
    int CountUnlocked() const;

    engine::Sequence _turnSequence;
    bool _setup = false;
    int _totalAchievementCount = 0;
};

}  // namespace game

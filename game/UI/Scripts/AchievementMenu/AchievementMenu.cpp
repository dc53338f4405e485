/*
 * Runs the achievements screen: one-time setup of the rows, navigation sounds, opening and closing
 * animations and the completion bar. Setup fixes the total that SetFillAmount later divides by,
 * while the unlocked entries are counted anew each time the bar is read. Opening and closing share
 * _turnSequence and each kills what is running there first, so a screen turned on halfway through
 * closing is not hidden afterwards.
 */
#include "game/UI/Scripts/AchievementMenu/AchievementMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/UI/Scripts/AchievementMenu/AchievementButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(AchievementMenu)

namespace {

constexpr glm::vec2 kContentSize{1027.0f, 1775.0f};
constexpr float kDropOvershoot = 1.0f;

void PlayNavigateSound() { AudioService::PlaySound("audio_ui_general_navigate"); }

BaseButton* FirstOf(const BaseButtonGroup& row) { return row.items.empty() ? nullptr : row.items.front(); }

}  // namespace

void AchievementMenu::Describe(engine::Fields<AchievementMenu>& f) {
    f.Inherit<BaseScrollGridMenu>();
    f("canvasGroup", &AchievementMenu::canvasGroup);
    f("rectTransform", &AchievementMenu::rectTransform);
    f("fillImage", &AchievementMenu::fillImage);
    f("fillText", &AchievementMenu::fillText);
}

void AchievementMenu::OnEnable() {
    if (!_setup) SetupOnce();
    BaseScrollGridMenu::OnEnable();
    PostSetupGrid();
    _setup = true;
}

void AchievementMenu::SetupOnce() {
    const int rows = static_cast<int>(buttonRows.size());
    // With 10 rows this covers rows 6 to 9; with 3 rows the start is held at 0 instead of -1.
    for (int row = std::max(rows - kRowsSwitchedOnAtSetup, 0); row < rows; ++row)
        if (BaseButton* first = FirstOf(buttonRows[row])) first->gameObject()->SetActive(true);
    if (content) content->setSizeDelta(kContentSize);
    _totalAchievementCount = 0;
    // Counted after the loop above, so the rows just switched on are included; activeSelf ignores
    // inactive parents, so the count does not depend on whether the screen itself is showing.
    for (const BaseButtonGroup& row : buttonRows)
        if (const BaseButton* first = FirstOf(row); first && first->gameObject()->activeSelf()) ++_totalAchievementCount;
}

bool AchievementMenu::EnableInput() {
    const bool enabled = BaseScrollGridMenu::EnableInput();
    // Set after the base call, so the base cannot leave wrapping on.
    if (enabled) _yWrap = false;
    return enabled;
}

void AchievementMenu::UpdatePosition(glm::ivec2 position) {
    // Compared before the base call, so staying on the same entry makes no sound.
    if (position == _currentPosition) return;
    BaseScrollGridMenu::UpdatePosition(position);
    if (!_firstFrame) PlayNavigateSound();
}

void AchievementMenu::EnteredButtonFromMouse() {
    BaseScrollGridMenu::EnteredButtonFromMouse();
    PlayNavigateSound();
}

void AchievementMenu::TurnOn() {
    BaseScrollGridMenu::TurnOn();
    _turningOffOrOn = true;
    _turnSequence.Kill();
    if (canvasGroup) canvasGroup->setAlpha(0.0f);
    if (rectTransform) rectTransform->setAnchoredPosition({0.0f, kHiddenY});
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    _turnSequence.AppendInterval(kOpenWaitSeconds);
    // Read only after the wait, when entries enabled along with the screen have refreshed
    // isUnlocked.
    _turnSequence.AppendCallback([this] { SetFillAmount(); });
    if (canvasGroup)
        _turnSequence.Append(engine::UiTweens::Fade(*canvasGroup, 1.0f, kFadeInSeconds).SetEase(engine::Ease::Linear));
    if (rectTransform)
        _turnSequence.Join(engine::UiTweens::AnchorPosY(*rectTransform, 0.0f, kFadeInSeconds)
                               .SetEase(engine::Ease::OutBack, kDropOvershoot));
    // Reached 0.55 s after the start: 0.3 s of waiting, then 0.25 s of fading and dropping
    // together.
    _turnSequence.OnComplete([this] { _turningOffOrOn = false; });
}

void AchievementMenu::TurnOff() {
    DisableInput();
    _turnSequence.Kill();
    _turningOffOrOn = true;
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    if (canvasGroup)
        _turnSequence.Append(engine::UiTweens::Fade(*canvasGroup, 0.0f, kFadeOutSeconds).SetEase(engine::Ease::Linear));
    if (rectTransform) _turnSequence.Join(engine::UiTweens::AnchorPosY(*rectTransform, kHiddenY, kRiseSeconds));
    // Runs when the longer of the two moves ends, at 0.35 s; the base call waits for it because it
    // hides the screen.
    _turnSequence.OnComplete([this] {
        _turningOffOrOn = false;
        BaseScrollGridMenu::TurnOff();
    });
}

int AchievementMenu::CountUnlocked() const {
    int unlocked = 0;
    ForEachButton([&unlocked](const BaseButton& button, glm::ivec2) {
        // Other kinds of button in the grid give null here and are passed over; isUnlocked holds
        // what the entry read when it was last enabled.
        const auto* entry = dynamic_cast<const AchievementButton*>(&button);
        if (entry && entry->isUnlocked) ++unlocked;
    });
    return unlocked;
}

void AchievementMenu::SetFillAmount() {
    // A screen with no counted row reads as empty rather than dividing by zero.
    const float share = _totalAchievementCount > 0
                            ? static_cast<float>(CountUnlocked()) / static_cast<float>(_totalAchievementCount)
                            : 0.0f;
    // 9 unlocked of 24 give a share of 0.375: the text reads 38% and the label stands at 0.375 *
    // 870 + 30 = 356.25.
    if (fillImage) fillImage->setFillAmount(share);
    if (!fillText) return;
    // nearbyint rounds halves to even under the default rounding mode: 37.5 reads 38, 12.5 reads 12.
    fillText->setText(std::to_string(static_cast<long>(std::nearbyint(share * 100.0f))) + "%");
    if (auto* label = fillText->gameObject()->GetComponent<engine::RectTransform>())
        label->setAnchoredPosition({share * kLabelTravel + kLabelStartX, label->anchoredPosition().y});
}

}  // namespace game

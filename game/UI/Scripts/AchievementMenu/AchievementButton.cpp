/*
 * Draws an achievement entry by its unlock state and animates it under the pointer. The state is
 * read on enabling and written into the colour fields shared with the base button, so an unlock
 * that happens while the entry is enabled shows only at the next enabling. The hover moves share
 * one sequence, so a new move replaces the one before.
 */
#include "game/UI/Scripts/AchievementMenu/AchievementButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(AchievementButton)

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kGreyedIcon{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void AchievementButton::Describe(engine::Fields<AchievementButton>& f) {
    f.Inherit<ChangeColorButton>();
    f("icon", &AchievementButton::icon);
    f("tick", &AchievementButton::tick);
    f("AchievementKey", &AchievementButton::AchievementKey);
    f("normalColorUnlocked", &AchievementButton::normalColorUnlocked);
    f("enteredColorUnlocked", &AchievementButton::enteredColorUnlocked);
    f("clickedColorUnlocked", &AchievementButton::clickedColorUnlocked);
    f("disabledColorUnlocked", &AchievementButton::disabledColorUnlocked);
    f("canvasGroup", &AchievementButton::canvasGroup);
}

void AchievementButton::OnEnable() {
    // The colours must be chosen first, so that the base enabling and the forced normal state find
    // the ones that match the unlock state.
    ShowUnlockState();
    ChangeColorButton::OnEnable();
    ForceChangeNormalState();
}

void AchievementButton::ShowUnlockState() {
    isUnlocked = AchievementService::IsUnlocked(AchievementKey);
    if (icon) icon->setColor(isUnlocked ? kWhite : kGreyedIcon);
    if (tick) tick->gameObject()->SetActive(isUnlocked);
    normalColor = isUnlocked ? normalColorUnlocked : _greyColor;
    enteredColor = isUnlocked ? enteredColorUnlocked : _greyColor;
    clickedColor = isUnlocked ? clickedColorUnlocked : _greyColor;
    disabledColor = isUnlocked ? disabledColorUnlocked : _greyColor;
    if (canvasGroup) canvasGroup->setAlpha(isUnlocked ? 1.0f : kLockedAlpha);
}

void AchievementButton::OnDisable() {
    ChangeColorButton::OnDisable();
    // Killed before the reset, or a running tween could move the entry off its resting place
    // again.
    _animateSequence.Kill();
    if (engine::RectTransform* rect = GetRectTransform()) {
        rect->setLocalScale(glm::vec3(1.0f));
        rect->setAnchoredPosition({kRestingX, rect->anchoredPosition().y});
    }
}

void AchievementButton::OnPointerEntered() {
    ChangeColorButton::OnPointerEntered();
    MoveTo(kHoveredScale, kHoveredX);
}

void AchievementButton::OnPointerExited() {
    ChangeColorButton::OnPointerExited();
    MoveTo(1.0f, kRestingX);
}

// Starts from wherever the last move left the entry: turned back at x 153 on its way to 146, it
// takes the full 0.2 s for the 7 units to 160.
void AchievementButton::MoveTo(float scale, float x) {
    _animateSequence.Kill();
    engine::RectTransform* rect = GetRectTransform();
    if (!rect) return;
    _animateSequence = engine::Tweens::CreateSequence();
    _animateSequence.SetUnscaled().SetLink(this);
    _animateSequence.Append(engine::UiTweens::Scale(*rect, scale, kHoverSeconds));
    // Joined, so it runs beside the scaling and the whole move lasts 0.2 s, not 0.4 s.
    _animateSequence.Join(engine::UiTweens::AnchorPosX(*rect, x, kHoverSeconds));
}

}  // namespace game

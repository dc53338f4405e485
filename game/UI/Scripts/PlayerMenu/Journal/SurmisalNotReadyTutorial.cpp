/*
 * Runs a message and an arrow through three separate sequences: one fades them in, and two loop
 * their movement. OnEnable decides from the deduction's state whether to show both, while Show can
 * also be called directly and skips that test. Each start kills the sequence it replaces, so
 * repeated calls don't stack animations on the same transform. OnDisable stops all three and hides
 * both groups.
 */
#include "game/UI/Scripts/PlayerMenu/Journal/SurmisalNotReadyTutorial.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Localization/LocalizableTMPText.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SurmisalNotReadyTutorial)

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kPulseSeconds = 0.15f;
constexpr float kTextRest = 1.55f;
constexpr float kArrowRest = 1.75f;
constexpr float kArrowBounce = 20.2f;
constexpr glm::vec2 kArrowHome{889.47f, 215.0f};

// Compares counts only: 3 of 5 gives false, and 0 of 0 gives true, so a deduction without words
// counts as fully owned.
bool OwnsEveryWord(const DeductionSO& deduction) {
    const auto [owned, total] = deduction.GetUnlockedWordsTotal();
    return owned == total;
}

}  // namespace

void SurmisalNotReadyTutorial::Describe(engine::Fields<SurmisalNotReadyTutorial>& f) {
    f("messageTransform", &SurmisalNotReadyTutorial::messageTransform);
    f("messageCanvasGroup", &SurmisalNotReadyTutorial::messageCanvasGroup);
    f("deductionSO", &SurmisalNotReadyTutorial::deductionSO);
    f("arrowTransform", &SurmisalNotReadyTutorial::arrowTransform);
    f("arrowCanvasGroup", &SurmisalNotReadyTutorial::arrowCanvasGroup);
    f("deductionMenu", &SurmisalNotReadyTutorial::deductionMenu);
    f("label1", &SurmisalNotReadyTutorial::label1);
}

void SurmisalNotReadyTutorial::OnEnable() {
    // The null test must stay first because the last test dereferences the deduction. With none
    // set, nothing shows until Show is called.
    if (!deductionSO || DeductionWordMenu::IsDeductionComplete(deductionSO) || OwnsEveryWord(*deductionSO)) return;
    if (label1) label1->setKey(kFindKey);
    Show(true);
}

void SurmisalNotReadyTutorial::OnDisable() {
    _waitSequence.Kill();
    _animateSequence.Kill();
    _animateSequence2.Kill();
    // Show never resets the alpha, so this is what lets the next fade start from zero.
    if (messageCanvasGroup) messageCanvasGroup->setAlpha(0.0f);
    if (arrowCanvasGroup) arrowCanvasGroup->setAlpha(0.0f);
}

void SurmisalNotReadyTutorial::Show(bool includeArrow) {
    StartTextLoop();
    if (includeArrow) StartArrowLoop();
    _waitSequence.Kill();
    _waitSequence = engine::Tweens::CreateSequence();
    // Steps run in turn: a 0.25 s wait, the message until 0.5 s, then the arrow until 0.75 s.
    // Without a message group the arrow starts at 0.25 s.
    _waitSequence.SetUnscaled().SetLink(this).AppendInterval(kFadeSeconds);
    if (messageCanvasGroup) _waitSequence.Append(engine::UiTweens::Fade(*messageCanvasGroup, 1.0f, kFadeSeconds));
    if (includeArrow && arrowCanvasGroup) _waitSequence.Append(engine::UiTweens::Fade(*arrowCanvasGroup, 1.0f, kFadeSeconds));
}

void SurmisalNotReadyTutorial::StartTextLoop() {
    _animateSequence.Kill();
    if (!messageTransform) return;
    messageTransform->setLocalScale(glm::vec3(0.95f));
    _animateSequence = engine::Tweens::CreateSequence();
    _animateSequence.SetUnscaled().SetLink(this).SetLoops(-1).AppendInterval(kTextRest);
    // Ends on the 0.95 set above, so the loop repeats without a jump. One round lasts 1.55 + 4 ×
    // 0.15 = 2.15 s.
    for (const float scale : {1.05f, 0.95f, 1.05f, 0.95f})
        _animateSequence.Append(engine::UiTweens::Scale(*messageTransform, scale, kPulseSeconds).SetEase(engine::Ease::OutSine));
}

void SurmisalNotReadyTutorial::StartArrowLoop() {
    _animateSequence2.Kill();
    if (!arrowTransform) return;
    // The bounces are relative, so a loop killed midway would leave the next one offset without
    // this reset.
    arrowTransform->setAnchoredPosition(kArrowHome);
    _animateSequence2 = engine::Tweens::CreateSequence();
    _animateSequence2.SetUnscaled().SetLink(this).SetLoops(-1);
    // The steps cancel out: y goes 215, 235.2, 215, 235.2, 215, so rounds don't drift.
    for (const float step : {kArrowBounce, -kArrowBounce, kArrowBounce, -kArrowBounce})
        _animateSequence2.Append(
            engine::UiTweens::AnchorPosY(*arrowTransform, step, kPulseSeconds).SetRelative().SetEase(engine::Ease::OutSine));
    _animateSequence2.AppendInterval(kArrowRest);
}

}  // namespace game

/*
 * Keeps the wheel's position in _wordIndex and changes it by two paths. An arrow press works out
 * the next position itself and hands it to the submenu; a key move comes from the submenu through
 * UpdatePosition, which is subscribed only between OnPointerEntered and OnPointerExited. Both wrap
 * at PositionCount, which counts wordKeys even when the wheel shows pictures. Selecting, leaving
 * and turning all scale the wheel through ScaleTo, so the newest scale replaces the one still
 * running.
 */
#include "game/UI/Scripts/PasswordMenu/PasswordButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/PasswordMenu/PasswordArrowButton.h"
#include "game/UI/Scripts/PasswordMenu/PasswordSubMenu.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PasswordButton)

namespace {

constexpr float kSelectedScale = 1.1f;
constexpr float kSelectSeconds = 0.3f;
constexpr float kArrowPressScale = 0.85f;
constexpr float kArrowSeconds = 0.5f;
constexpr float kTurnPopScale = 1.2f;
constexpr float kCorrectSeconds = 0.5f;

bool StoryMode() { return SettingsService::Instance().StoryMode(); }

}  // namespace

void PasswordButton::Describe(engine::Fields<PasswordButton>& f) {
    f.Inherit<BaseButton>();
    f("subMenu", &PasswordButton::subMenu);
    f("arrows", &PasswordButton::arrows);
    f("upArrow", &PasswordButton::upArrow);
    f("downArrow", &PasswordButton::downArrow);
    f("text", &PasswordButton::text);
    f("wordKeys", &PasswordButton::wordKeys);
    f("useSprites", &PasswordButton::useSprites);
    f("spriteImage", &PasswordButton::spriteImage);
    f("sprites", &PasswordButton::sprites);
    f("correctColor", &PasswordButton::correctColor);
    f("useEnterExitColors", &PasswordButton::useEnterExitColors);
    f("enterColor", &PasswordButton::enterColor);
    f("exitColor", &PasswordButton::exitColor);
    f("strokeImage", &PasswordButton::strokeImage);
    f("strokeSprite", &PasswordButton::strokeSprite);
    f("stripeyStrokeSprite", &PasswordButton::stripeyStrokeSprite);
}

// --- shown and hidden ----------------------------------------------------------------------------

void PasswordButton::OnEnable() {
    BaseButton::OnEnable();
    if (upArrow) upArrow->OnPressed.Add(this, &PasswordButton::UpArrowPressed);
    if (downArrow) downArrow->OnPressed.Add(this, &PasswordButton::DownArrowPressed);
    // The range check also covers a wheel without words, where even position 0 does not exist.
    if (text && _wordIndex < PositionCount()) text->setKey(wordKeys[_wordIndex]);
    if (subMenu) subMenu->Setup(PositionCount());
    // OnCorrect tints the image and hides the arrows; both are undone here, so a reopened wheel
    // starts plain.
    if (image) image->setColor(engine::Color::White());
    if (arrows) arrows->SetActive(true);
    // In story mode the outline from the last try is left as it was.
    if (!StoryMode()) SetStrokeColor(ResultType::Hidden);
}

void PasswordButton::OnDisable() {
    BaseButton::OnDisable();
    if (upArrow) upArrow->OnPressed.Remove(this, &PasswordButton::UpArrowPressed);
    if (downArrow) downArrow->OnPressed.Remove(this, &PasswordButton::DownArrowPressed);
    // Has to come before the kills below: it starts a new scale sequence, which must be stopped
    // before the scale is reset to 1. It also drops the submenu's listener, so a hidden wheel no
    // longer follows the keys.
    OnPointerExited();
    // Completing the arrow tweens leaves the arrows at full size, not stuck part of the way up
    // from 0.85.
    _upArrowTween.Kill(true);
    _downArrowTween.Kill(true);
    _selectSequence.Kill();
    _colorTween.Kill();
    transform()->setLocalScale(glm::vec3(1.0f));
}

// --- selection -----------------------------------------------------------------------------------

void PasswordButton::OnPointerEntered() {
    BaseButton::OnPointerEntered();
    if (arrows) arrows->SetActive(true);
    if (subMenu) {
        subMenu->Activate(true);
        // Removed first, so that entering twice without leaving does not subscribe twice and
        // handle one key step two times.
        subMenu->OnUpdatePosition.Remove(this, &PasswordButton::UpdatePosition);
        subMenu->OnUpdatePosition.Add(this, &PasswordButton::UpdatePosition);
    }
    ScaleTo(kSelectedScale);
    if (useEnterExitColors && image) image->setColor(enterColor);
}

void PasswordButton::OnPointerExited() {
    BaseButton::OnPointerExited();
    if (subMenu) {
        subMenu->Activate(false);
        subMenu->OnUpdatePosition.Remove(this, &PasswordButton::UpdatePosition);
    }
    ScaleTo(1.0f);
    if (useEnterExitColors && image) image->setColor(exitColor);
}

void PasswordButton::ScaleTo(float scale) {
    _selectSequence.Kill();
    _selectSequence = engine::Tweens::CreateSequence();
    _selectSequence.Append(engine::Tweens::ScaleLocal(*transform(), scale, kSelectSeconds).SetEase(engine::Ease::OutBack))
        .SetUnscaled();
}

// --- turning -------------------------------------------------------------------------------------

void PasswordButton::UpArrowPressed(BaseButton*) {
    if (PositionCount() == 0) return;
    // Adding the count before the remainder keeps the result from going negative: with 5 words,
    // position 0 gives (0 - 1 + 5) % 5 = 4.
    TurnTo((_wordIndex - 1 + PositionCount()) % PositionCount());
    AnimateArrow(upArrow, _upArrowTween);
}

void PasswordButton::DownArrowPressed(BaseButton*) {
    if (PositionCount() == 0) return;
    TurnTo((_wordIndex + 1) % PositionCount());
    AnimateArrow(downArrow, _downArrowTween);
}

void PasswordButton::TurnTo(int position) {
    _wordIndex = position;
    SetText();
    // Keeps the submenu level with the wheel after an arrow press; the wheel runs along y, and x
    // stays 0.
    if (subMenu) subMenu->SetPosition({0, _wordIndex});
}

void PasswordButton::UpdatePosition(glm::ivec2 position) {
    if (PositionCount() == 0) return;
    const int step = position.y - _wordIndex;
    // A step of 1 is a move down, and a jump below -1 is a wrap past the end: with 5 words, 4 to 0
    // gives -4 and presses the down arrow, while 0 to 4 gives 4 and presses the up arrow.
    if (step == 1 || step < -1) AnimateArrow(downArrow, _downArrowTween);
    else AnimateArrow(upArrow, _upArrowTween);
    // Brings y into range even when it is negative: with 5 words, -1 becomes (-1 + 5) % 5 = 4.
    _wordIndex = ((position.y % PositionCount()) + PositionCount()) % PositionCount();
    SetText();
}

void PasswordButton::SetText() {
    if (useSprites && spriteImage) {
        // The pictures are a list of their own and may be fewer than the words that set the range;
        // past their end the last picture stays.
        if (_wordIndex < static_cast<int>(sprites.size())) spriteImage->setSprite(sprites[_wordIndex]);
    } else if (text && _wordIndex < PositionCount()) {
        text->setKey(wordKeys[_wordIndex]);
    }
    AudioService::PlaySound("audio_ui_general_click");
}

void PasswordButton::AnimateArrow(PasswordArrowButton* arrow, engine::Tween& tween) {
    // Without an arrow the pop of the wheel is skipped as well.
    if (!arrow) return;
    tween.Kill();
    arrow->transform()->setLocalScale(glm::vec3(kArrowPressScale));
    tween = engine::Tweens::ScaleLocal(*arrow->transform(), 1.0f, kArrowSeconds).SetEase(engine::Ease::OutBack).SetUnscaled();
    // The wheel itself pops as it turns.
    transform()->setLocalScale(glm::vec3(kTurnPopScale));
    // Settles from the pop of 1.2 to the selected size of 1.1 and replaces any scale still
    // running, so quick turns restart the pop.
    ScaleTo(kSelectedScale);
}

// --- the verdict ---------------------------------------------------------------------------------

void PasswordButton::SetStrokeColor(ResultType result) {
    // Outside story mode every verdict becomes Hidden, which switches the outline object off
    // below.
    if (!StoryMode()) result = ResultType::Hidden;
    if (!strokeImage) return;
    strokeImage->gameObject()->SetActive(result != ResultType::Hidden);
    if (result == ResultType::Correct) {
        strokeImage->setSprite(strokeSprite);
        strokeImage->setColor(DeductionWordButton::GreenColor);
    } else if (result == ResultType::Incorrect) {
        strokeImage->setSprite(stripeyStrokeSprite);
        strokeImage->setColor(DeductionWordButton::RedColor);
    }
}

void PasswordButton::OnCorrect() {
    // Hidden even when there is no image to tint; OnEnable or the next selection shows them again.
    if (arrows) arrows->SetActive(false);
    if (!image) return;
    _colorTween.Kill();
    _colorTween = engine::UiTweens::Color(*image, correctColor, kCorrectSeconds).SetUnscaled();
}

}  // namespace game

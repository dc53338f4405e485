/*
 * Draws one word slot: its word, its body colour and the stroke that marks a result. SetWord
 * changes the text and can play a short pop, while SetComplete and SetIncomplete switch the
 * _completed flag that ChangeState obeys. The pop runs in _setSequence and the body blend in the
 * base class's _colorTween; each is stopped before a new one starts. OnDisable ends both, and
 * OnEnable puts the label and the solved look back.
 */
#include "game/UI/Scripts/DeductionMenu/DeductionWordButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTweens.h"
#include "game/Localization/LocalizationService.h"
#include "game/UI/Scripts/DeductionMenu/WordButtonColorsService.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DeductionWordButton)

namespace {
constexpr float kPopSeconds = 0.15f;
constexpr float kPopStartScale = 0.3f;
constexpr float kCompleteBlendSeconds = 0.3f;
}  // namespace

void DeductionWordButton::Describe(engine::Fields<DeductionWordButton>& f) {
    f.Inherit<ChangeColorTextButton>();
    f("completeColor", &DeductionWordButton::completeColor);
    f("labelCompleteColor", &DeductionWordButton::labelCompleteColor);
    f("labelCanvasGroup", &DeductionWordButton::labelCanvasGroup);
    f("strokeImage", &DeductionWordButton::strokeImage);
    f("strokeSprite", &DeductionWordButton::strokeSprite);
    f("stripeyStrokeSprite", &DeductionWordButton::stripeyStrokeSprite);
}

void DeductionWordButton::SetupColor(InventoryItem::WordType wordType) {
    if (!WordButtonColorsService::Instance) return;
    const auto [normal, entered] = WordButtonColorsService::Instance->GetWordColor(wordType);
    // Clicking keeps the normal colour, so only entering changes the body. The image is painted
    // without a look at _completed, so on a solved slot this has to come before SetComplete.
    normalColor = clickedColor = normal;
    enteredColor = entered;
    if (image) image->setColor(normal);
}

void DeductionWordButton::SetWord(const InventoryItem* word, bool animate,
                                  DeductionSO::AlternativeWordType alternativeWord) {
    currentWord = word;
    // Stops a pop still running for the previous word, which would go on changing the label's
    // scale and alpha.
    _setSequence.Kill();
    if (!word) {
        if (label) label->setText("");
        return;
    }
    const bool english = SettingsService::Instance().CurrentLanguage == "English";
    // English ignores the requested alternative and uses None; other languages pass it on.
    const std::string key = word->GetAlternativeSpelling(english ? DeductionSO::AlternativeWordType::None : alternativeWord);
    // A key with no translation is shown as it stands.
    if (label) label->setText(LocalizationService::GetLocalisedText(key).value_or(key));
    if (!animate || !label || !label->rectTransform()) return;
    label->rectTransform()->setLocalScale(glm::vec3(kPopStartScale, kPopStartScale, 1.0f));
    if (labelCanvasGroup) labelCanvasGroup->setAlpha(0.0f);
    _setSequence = engine::Tweens::CreateSequence();
    // Unscaled time lets the pop play while the game's time is stopped.
    _setSequence.SetUnscaled().SetLink(this);
    // OutBack overshoots, so the label grows from 0.3 to slightly above full size and settles at 1
    // within 0.15 s, while the alpha rises from 0 over the same time.
    _setSequence.Insert(0.0f, engine::UiTweens::Scale(*label->rectTransform(), 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack));
    if (labelCanvasGroup) _setSequence.Insert(0.0f, engine::UiTweens::Fade(*labelCanvasGroup, 1.0f, kPopSeconds));
}

void DeductionWordButton::BlendBody(const engine::Color& target, bool instant) {
    // The base class's tween is reused so that one blend at a time writes the body colour. It is
    // killed even for an instant change, or it would paint over the new colour.
    ChangeColorButton::_colorTween.Kill();
    if (!image) return;
    if (instant) {
        image->setColor(target);
        return;
    }
    ChangeColorButton::_colorTween = engine::UiTweens::Color(*image, target, kCompleteBlendSeconds).SetUnscaled();
}

void DeductionWordButton::SetComplete(bool instant) {
    _completed = true;
    // A solved slot shows Disabled from now on, in the completion colours.
    disabledColor = completeColor;
    disabledColorLabel = labelCompleteColor;
    BlendBody(completeColor, instant);
    if (label) label->setColor(labelCompleteColor);
    SetStrokeColor(ResultType::Hidden);
}

void DeductionWordButton::SetIncomplete(bool instant) {
    _completed = false;
    BlendBody(normalColor, instant);
    if (label) label->setColor(normalColorLabel);
}

void DeductionWordButton::SetStrokeColor(ResultType result) {
    // Outside story mode the result is replaced before it is stored, so _shownResult holds what is
    // on screen and not what was asked for.
    if (!SettingsService::Instance().StoryMode()) result = ResultType::Hidden;
    _shownResult = result;
    if (!strokeImage) return;
    strokeImage->gameObject()->SetActive(result != ResultType::Hidden);
    if (result == ResultType::Correct) {
        strokeImage->setSprite(strokeSprite);
        strokeImage->setColor(GreenColor);
    } else if (result == ResultType::Incorrect) {
        strokeImage->setSprite(stripeyStrokeSprite);
        strokeImage->setColor(RedColor);
    }
}

StateButton::ButtonState DeductionWordButton::ChangeState(ButtonState state) {
    // A solved slot answers every requested state with Disabled, so hovering or clicking can't
    // take away its completion colours; SetIncomplete lifts this.
    return ChangeColorTextButton::ChangeState(_completed ? ButtonState::Disabled : state);
}

void DeductionWordButton::ShowLabelFully() {
    if (labelCanvasGroup) labelCanvasGroup->setAlpha(1.0f);
    if (label && label->rectTransform()) label->rectTransform()->setLocalScale(glm::vec3(1.0f));
}

void DeductionWordButton::OnEnable() {
    ChangeColorTextButton::OnEnable();
    // Applied after the base call so that the completion colours have the last word, and instantly
    // so that reopening the sheet does not replay the blend.
    if (_completed) SetComplete(true);
    // A pop cut off by OnDisable can leave the label small and half transparent, so it is set to
    // full size and alpha here.
    ShowLabelFully();
}

void DeductionWordButton::OnDisable() {
    ChangeColorTextButton::OnDisable();
    _setSequence.Kill();
    // Completed and not killed, so the body ends on its target colour instead of one halfway
    // through the blend.
    ChangeColorButton::_colorTween.Complete();
}

}  // namespace game

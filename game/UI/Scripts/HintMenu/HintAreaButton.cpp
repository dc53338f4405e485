/*
 * Drives one hint card between waiting, unlockable and unlocked. Setup puts the card in its
 * starting state, the button handlers record the press, and Update turns a held press into fill
 * until it calls Unlock. An unlock by holding raises OnUnlock with the card's row, and the owning
 * menu saves it and lays the column out again. The box is resized before that event, because the
 * layout reads BoxHeight.
 */
#include "game/UI/Scripts/HintMenu/HintAreaButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/Audio/AudioService.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateStarEffect.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(HintAreaButton)

namespace {

constexpr float kUnlockedFontSize = 26.0f;
constexpr float kUnlockedLineSpacing = 10.0f;
// Added to the measured text height to get the box height: text 200 units high gives a box of 338.
constexpr float kUnlockedBoxMargin = 138.0f;

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void HintAreaButton::Describe(engine::Fields<HintAreaButton>& f) {
    f.Inherit<BaseButton>();
    f("_fillMax", &HintAreaButton::_fillMax);
    f("fillImage", &HintAreaButton::fillImage);
    f("lockCircle", &HintAreaButton::lockCircle);
    f("unlockCircle", &HintAreaButton::unlockCircle);
    f("starEffect", &HintAreaButton::starEffect);
    f("hintText", &HintAreaButton::hintText);
    f("hintBoxTransform", &HintAreaButton::hintBoxTransform);
    f("lockSprite", &HintAreaButton::lockSprite);
    f("lightbulbSprite", &HintAreaButton::lightbulbSprite);
    f("iconImage", &HintAreaButton::iconImage);
    f("_hintUnlock", &HintAreaButton::_hintUnlock);
}

// --- card states ---------------------------------------------------------------------------------

void HintAreaButton::Setup(bool locked, bool unlockable, const std::string& hintKey) {
    if (hintKey == kHiddenKey) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    _fillAmount = 0.0f;
    // The cards are shared by every deduction: no fill is carried over from the one shown before.
    if (fillImage) fillImage->setFillAmount(0.0f);
    // _unlocked may still belong to the deduction shown before, so the text chosen here is
    // provisional; Lock or Unlock below sets the final one.
    SetUnlockable(unlockable);
    // Must be stored before Unlock, which reads the hint text's key from it.
    _hintStringKey = hintKey;
    if (locked)
        Lock();
    else
        Unlock(false);
}

void HintAreaButton::SetUnlockable(bool on) {
    _unlockable = on;
    if (iconImage) iconImage->setSprite(on ? lightbulbSprite : lockSprite);
    // An unlocked card keeps its hint; only the icon follows the new state.
    if (!_unlocked) ShowLockedText();
}

void HintAreaButton::ShowLockedText() {
    if (hintText) hintText->setKey(_unlockable ? _hintUnlock : kWaitKey);
}

// Restores what Unlock changes in the label and box, since one card object may show an unlocked
// hint and later a locked one.
void HintAreaButton::Lock() {
    _unlocked = false;
    SetActive(lockCircle, true);
    SetActive(unlockCircle, false);
    ShowLockedText();
    if (engine::RichText* label = hintText ? hintText->GetText() : nullptr) {
        label->setAlignment(engine::TextAlignment::Center);
        label->setEnableAutoSizing(true);
        label->setLineSpacing(0.0f);
    }
    if (hintBoxTransform) hintBoxTransform->setSizeDelta({hintBoxTransform->sizeDelta().x, kLockedBoxHeight});
}

void HintAreaButton::Unlock(bool animate) {
    _fillAmount = 0.0f;
    _unlocked = true;
    SetActive(unlockCircle, true);
    if (hintText) hintText->setKey(_hintStringKey);
    if (engine::RichText* label = hintText ? hintText->GetText() : nullptr) {
        label->setAlignment(engine::TextAlignment::TopLeft);
        label->setEnableAutoSizing(false);
        label->setFontSize(kUnlockedFontSize);
        label->setLineSpacing(kUnlockedLineSpacing);
        // The text bounds come from the generated mesh. Without a rebuild here, the height below
        // would be measured on the previous text or font settings.
        label->ForceMeshUpdate();
        if (hintBoxTransform)
            hintBoxTransform->setSizeDelta(
                {hintBoxTransform->sizeDelta().x, label->textBounds().height + kUnlockedBoxMargin});
    }
    // Setup passes false when it restores a saved card, so showing it again plays nothing and does
    // not raise the event that saves it.
    if (animate) {
        AudioService::PlaySound("audio_ui_book_name_correct");
        if (starEffect) starEffect->AnimateStars();
        OnUnlock.Invoke(GetIndex().y);
    }
    // The finger is usually still down when the fill completes, so the loading sound is ended here
    // and not left to OnButtonUp.
    StopLoadingSound();
}

float HintAreaButton::BoxHeight() const { return hintBoxTransform ? hintBoxTransform->sizeDelta().y : kLockedBoxHeight; }

// --- holding -------------------------------------------------------------------------------------

void HintAreaButton::Update() {
    BaseButton::Update();
    if (_unlocked || !_unlockable) return;
    const float dt = engine::Time::unscaledDeltaTime();
    // Both tests are needed: _buttonDown is cleared by OnButtonUp, so it can stay true after the
    // finger has slid off the card.
    if (_buttonDown && IsEntered()) {
        // Pressing again during a drain goes on from the remaining fill: 0.9 continues from 0.9,
        // while 0.1 jumps to 0.25. _fillMax must not be below kMinimumHeldFill, or the clamp's
        // bounds are reversed.
        _fillAmount = std::clamp(_fillAmount + dt, kMinimumHeldFill, _fillMax);
        if (_fillAmount >= _fillMax) Unlock(true);
    } else if (_fillAmount > 0.0f) {
        _fillAmount = std::max(_fillAmount - dt, 0.0f);
    }
    // Unlock has already zeroed _fillAmount in the frame that completes the hold, so this draws an
    // empty ring and not a full one.
    if (fillImage) fillImage->setFillAmount(_fillAmount / _fillMax);
}

void HintAreaButton::OnButtonDown() {
    BaseButton::OnButtonDown();
    _buttonDown = true;
    // A touch both enters the card with the finger down and presses it: one loading sound only.
    if (!_unlocked && _unlockable && !clip) clip = AudioService::PlaySound("audio_velt2_UI_Load_Hint");
}

void HintAreaButton::OnButtonUp() {
    BaseButton::OnButtonUp();
    _buttonDown = false;
    StopLoadingSound();
}

// Resetting the handle matters as much as returning it: OnButtonDown starts a sound only when the
// handle is empty. Calling this with no sound running does nothing.
void HintAreaButton::StopLoadingSound() {
    if (clip) clip.Return();
    clip = {};
}

}  // namespace game

/*
 * A state change goes to the base class first, and the state it returns picks one of the looks
 * below. Each look replaces the running tween sequence, then sets colours outright or joins tweens
 * to the new one, so a single sequence drives the card at a time. Disabling the component kills
 * it.
 */
#include "game/UI/Scripts/MainMenu/DifficultyModeButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DifficultyModeButton)

namespace {
void SetColor(engine::Graphic* graphic, const engine::Color& color) {
    if (graphic) graphic->setColor(color);
}
}  // namespace

void DifficultyModeButton::Describe(engine::Fields<DifficultyModeButton>& f) {
    f.Inherit<ChangeColorButton>();
    f("duckBG", &DifficultyModeButton::duckBG);
    f("banner", &DifficultyModeButton::banner);
    f("labelText", &DifficultyModeButton::labelText);
    f("bannerLabel", &DifficultyModeButton::bannerLabel);
    f("recommendedText", &DifficultyModeButton::recommendedText);
    f("duckBGNormalColor", &DifficultyModeButton::duckBGNormalColor);
    f("duckBGenteredColor", &DifficultyModeButton::duckBGenteredColor);
    f("bannerNormalColor", &DifficultyModeButton::bannerNormalColor);
    f("bannerEnteredColor", &DifficultyModeButton::bannerEnteredColor);
    f("bannerLabelNormalColor", &DifficultyModeButton::bannerLabelNormalColor);
    f("bannerLabelEnteredColor", &DifficultyModeButton::bannerLabelEnteredColor);
}

void DifficultyModeButton::OnDisable() {
    ChangeColorButton::OnDisable();
    _colorSequence.Kill();
}

// Disabled has no look here: the card keeps its last colours, and a running sequence plays on.
StateButton::ButtonState DifficultyModeButton::ChangeState(ButtonState state) {
    const ButtonState shown = ChangeColorButton::ChangeState(state);
    switch (shown) {
        case ButtonState::Normal: ShowNormal(); break;
        case ButtonState::Entered: ShowEntered(); break;
        case ButtonState::Clicked: ShowClicked(); break;
        case ButtonState::Disabled: break;
    }
    return shown;
}

// Call this after RestartColorSequence, since it joins the current sequence. Joined tweens run
// side by side: in ShowNormal the 0.25 s blend and the 0.4 s scaling take 0.4 s together.
void DifficultyModeButton::ScaleTo(float scale, float duration) {
    if (engine::RectTransform* rect = GetRectTransform())
        _colorSequence.Join(engine::UiTweens::Scale(*rect, scale, duration));
}

void DifficultyModeButton::RestartColorSequence() {
    _colorSequence.Kill();
    _colorSequence = engine::Tweens::CreateSequence();
    _colorSequence.SetUnscaled().SetLink(this);
}

// labelText and recommendedText take the opposite of bannerLabel's colour: with the default
// colours bannerLabel turns black and they turn white. ShowEntered swaps this.
void DifficultyModeButton::ShowNormal() {
    RestartColorSequence();
    if (image) image->setEnabled(false);
    SetColor(labelText, bannerLabelEnteredColor);
    if (duckBG) _colorSequence.Join(engine::UiTweens::Color(*duckBG, duckBGNormalColor, 0.25f));
    SetColor(banner, bannerNormalColor);
    SetColor(bannerLabel, bannerLabelNormalColor);
    SetColor(recommendedText, bannerLabelEnteredColor);
    ScaleTo(1.0f, 0.4f);
}

void DifficultyModeButton::ShowEntered() {
    // Must come before duckBG is coloured, or a blend still running from ShowNormal would
    // overwrite the new colour.
    RestartColorSequence();
    if (image) image->setEnabled(true);
    SetColor(labelText, bannerLabelNormalColor);
    SetColor(duckBG, duckBGenteredColor);
    SetColor(banner, bannerEnteredColor);
    SetColor(bannerLabel, bannerLabelEnteredColor);
    SetColor(recommendedText, bannerLabelNormalColor);
    ScaleTo(1.025f, 0.4f);
}

// The highlight and colours stay as they are; a ground blend cut short here stops at the shade it
// had reached.
void DifficultyModeButton::ShowClicked() {
    RestartColorSequence();
    ScaleTo(1.01f, 0.2f);
}

}  // namespace game

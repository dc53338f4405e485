/*
 * Scales two pieces of art alongside the link button's own enter and exit looks. Both scale tweens
 * live in one sequence, so a new enter or exit replaces the pair together and a disable ends it.
 */
#include "game/UI/Scripts/MainMenu/MenuAltGameButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/Platforms/PlatformManager.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MenuAltGameButton)

void MenuAltGameButton::Describe(engine::Fields<MenuAltGameButton>& f) {
    f.Inherit<MenuLinkButton>();
    f("logoTransform", &MenuAltGameButton::logoTransform);
    f("duckTransform", &MenuAltGameButton::duckTransform);
    f("buttonBG", &MenuAltGameButton::buttonBG);
}

void MenuAltGameButton::OnDisable() {
    MenuLinkButton::OnDisable();
    _otherSequence.Kill(true);
}

void MenuAltGameButton::ScaleArt(float scale, float logoSeconds, float duckSeconds) {
    _otherSequence.Kill();
    _otherSequence = engine::Tweens::CreateSequence();
    _otherSequence.SetUnscaled().SetLink(this);
    // Join starts both tweens together, so on entering the logo is done at 0.11 s and the whole
    // sequence lasts 0.38 s, not 0.49 s. A null transform is left out.
    if (logoTransform)
        _otherSequence.Join(engine::UiTweens::Scale(*logoTransform, scale, logoSeconds).SetEase(engine::Ease::OutSine));
    if (duckTransform)
        _otherSequence.Join(engine::UiTweens::Scale(*duckTransform, scale, duckSeconds).SetEase(engine::Ease::OutSine));
}

void MenuAltGameButton::OnPointerEntered() {
    MenuLinkButton::OnPointerEntered();
    ScaleArt(1.08f, 0.11f, 0.38f);
    if (buttonBG) buttonBG->setEnabled(true);
}

void MenuAltGameButton::OnPointerExited() {
    MenuLinkButton::OnPointerExited();
    ScaleArt(1.0f, 0.15f, 0.54f);
    if (buttonBG) buttonBG->setEnabled(false);
}

void MenuAltGameButton::OnButtonPressed() {
    // The base press is not called, since it would open link as well.
    if (PlatformManager::instance) PlatformManager::instance->OpenURL(kPreviousGameStorePage);
}

}  // namespace game

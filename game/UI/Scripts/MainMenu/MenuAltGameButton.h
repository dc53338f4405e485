#pragma once
// MenuAltGameButton: the main menu's card of the studio's previous case. Unlike the other link
// buttons it stays shown. Entered, its logo and duck grow to 1.08 (0.11 s and 0.38 s) and its
// ground lights; left, they shrink back (0.15 s and 0.54 s). Pressed, it opens the previous
// game's page in the platform's store, without the press sound.
#include "engine/tween/Sequence.h"
#include "game/UI/Scripts/MainMenu/MenuLinkButton.h"

namespace game {

class MenuAltGameButton : public MenuLinkButton {
public:
    static constexpr const char* kPreviousGameStorePage =
        "https://play.google.com/store/apps/details?id=org.casebook.firstcase";

    engine::RectTransform* logoTransform = nullptr;
    engine::RectTransform* duckTransform = nullptr;
    engine::Image* buttonBG = nullptr;

    static void Describe(engine::Fields<MenuAltGameButton>& f);

    void Start() override {}
    void OnDisable() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;
    void OnButtonPressed() override;

private:
    void ScaleArt(float scale, float logoSeconds, float duckSeconds);

    engine::Sequence _otherSequence;
};

}  // namespace game

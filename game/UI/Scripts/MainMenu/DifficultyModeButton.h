#pragma once
// DifficultyModeButton: one card of the story-mode choice: a duck picture on a tinted ground, a
// banner with its label and a "recommended" line. Entered, the card lights its highlight, swaps
// the banner's colours at once and grows to 1.025; back to normal its ground blends back over
// 0.25 s and it returns to 1; pressed it sits at 1.01. All on real time.
#include "engine/core/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/InputSystemPlus/UI/Buttons/ChangeColorButton.h"

namespace game {

class DifficultyModeButton : public ChangeColorButton {
public:
    engine::Image* duckBG = nullptr;
    engine::Image* banner = nullptr;
    engine::RichText* labelText = nullptr;
    engine::RichText* bannerLabel = nullptr;
    engine::RichText* recommendedText = nullptr;
    engine::Color duckBGNormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color duckBGenteredColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color bannerNormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color bannerEnteredColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color bannerLabelNormalColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color bannerLabelEnteredColor{1.0f, 1.0f, 1.0f, 1.0f};

    static void Describe(engine::Fields<DifficultyModeButton>& f);

    void OnDisable() override;
    ButtonState ChangeState(ButtonState state) override;

private:
    void RestartColorSequence();
    void ShowNormal();
    void ShowEntered();
    void ShowClicked();
    void ScaleTo(float scale, float duration);

    engine::Sequence _colorSequence;
};

}  // namespace game

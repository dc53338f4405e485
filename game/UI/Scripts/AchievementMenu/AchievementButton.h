#pragma once
// AchievementButton: one entry of the achievements screen. Each time it is enabled it reads
// whether its achievement is unlocked: unlocked, its icon shows in full colour with the tick and
// the entry takes its four unlocked colours at full opacity; locked, the icon is greyed, the
// tick hidden, every state shows the one dark grey and the entry stands at 80 % opacity.
// Under the pointer it grows a little and steps left; leaving, or disabled, it goes back.
// Everything moves on real time.
#include <string>

#include "engine/core/Color.h"
#include "engine/tween/Sequence.h"
#include "game/InputSystemPlus/UI/Buttons/ChangeColorButton.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class AchievementButton : public ChangeColorButton {
public:
    static constexpr float kRestingX = 160.0f;
    static constexpr float kHoveredX = 146.0f;
    static constexpr float kHoveredScale = 1.02f;
    static constexpr float kHoverSeconds = 0.2f;
    static constexpr float kLockedAlpha = 0.8f;
    static constexpr engine::Color _greyColor{0.14f, 0.14f, 0.14f, 1.0f};

    engine::Image* icon = nullptr;
    engine::Image* tick = nullptr;
    std::string AchievementKey = "Achievement.EarlyBird";
    engine::Color normalColorUnlocked{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color enteredColorUnlocked{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color clickedColorUnlocked{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color disabledColorUnlocked{0.5f, 0.5f, 0.5f, 1.0f};
    engine::CanvasGroup* canvasGroup = nullptr;
    bool isUnlocked = false;

    static void Describe(engine::Fields<AchievementButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;

private:
    void ShowUnlockState();
    void MoveTo(float scale, float x);

    engine::Sequence _animateSequence;
};

}  // namespace game

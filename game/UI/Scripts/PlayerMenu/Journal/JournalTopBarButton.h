#pragma once
// JournalTopBarButton: a tab of the journal. Besides the tab's own look, its icon blends to the
// selected or unselected icon colour over 0.25 s of real time (linear) when the tab is chosen or
// left; a blend still running is finished first. Hidden, the icon takes the unselected colour at
// once. The exclamation image is for the tabs built on it that flag something new on their page.
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "game/UI/Scripts/PlayerMenu/TopBarButton.h"

namespace engine {
class Image;
}

namespace game {

class JournalTopBarButton : public TopBarButton {
public:
    static constexpr float kIconBlendSeconds = 0.25f;

    engine::Color selectedIconColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color unselectedIconColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Image* icon = nullptr;
    engine::Image* exclaimation = nullptr;

    static void Describe(engine::Fields<JournalTopBarButton>& f);

    void OnDisable() override;
    void Chosen() override;
    void Unchosen() override;

protected:
    void SetExclaimationShown(bool shown) const;

private:
    void BlendIconTo(const engine::Color& target);

    engine::Tween _iconColorTween;
};

}  // namespace game

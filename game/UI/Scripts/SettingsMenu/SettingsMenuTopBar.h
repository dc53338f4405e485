#pragma once
// SettingsMenuTopBar: the settings screen, a top-bar menu with two pages, general and audio, each
// a list of rows (a PauseMenu on the page's object). The bar offers two tabs only: with more
// than two authored, the second is taken away and the two left sit either side of the middle;
// the arrow buttons of the bar are hidden. Tab 0 shows the general page, tabs 1 and 2 the audio
// page; the video page is never shown.
//
// Switching pages cross-fades on real time: the page shown fades out over 0.15 s, 0.15 s later
// the new one appears at alpha 0 and fades in over 0.15 s, and its selected row shows its
// entered look again. The tab of the page shown does nothing. Turning on, the screen rises from
// 1100 below to 30 below its place while it fades in over 0.15 s and takes input only when it
// has arrived; turning off, it fades out over 0.15 s while it drops back in 0.25 s, and only
// then hides its root. IsTurningOnOrOff is true while either runs.
#include "engine/tween/Sequence.h"
#include "game/UI/Scripts/PlayerMenu/TopBarMenu.h"

namespace engine {
class GameObject;
}

namespace game {

class PauseMenu;

class SettingsMenuTopBar : public TopBarMenu {
public:
    static constexpr float kHiddenY = -1100.0f;
    static constexpr float kShownY = -30.0f;
    static constexpr float kPageFadeSeconds = 0.15f;

    engine::CanvasGroup* generalPage = nullptr;
    engine::CanvasGroup* audioPage = nullptr;
    engine::CanvasGroup* videoPage = nullptr;
    engine::GameObject* prompts = nullptr;

    static void Describe(engine::Fields<SettingsMenuTopBar>& f);

    void OnEnable() override;
    void TurnOn() override;
    void TurnOff() override;
    void SwitchMenu(int menu, bool playSound, int direction) override;

    engine::CanvasGroup* CurrentPage() const { return _currentPage; }
    /// The page of tab `menu` (none for an index outside the tabs).
    engine::CanvasGroup* PageFor(int menu) const;

private:
    void OfferTwoTabs();
    void ShowSelectedRow(const engine::CanvasGroup* page) const;

    engine::Sequence _turnSequence;
    engine::CanvasGroup* _currentPage = nullptr;
    engine::CanvasGroup* _oldPage = nullptr;
};

}  // namespace game

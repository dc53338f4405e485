#pragma once
// PauseMenu: the animated vertical list of the in-game pause menu and of each settings page.
// Turning on, it waits 0.3 s, then fades in over 0.25 s while it rises from 1100 below its place
// (out-back); turning off, it fades out over 0.15 s while it drops back 1100 in 0.35 s and only
// then hides its root. Both run on real time, and IsTurningOnOrOff is true until they end.
// The list does not wrap at its ends; moving the selection plays the navigate sound.
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/InputSystemPlus/UI/Menus/VerticalListMenu.h"

namespace game {

class PauseMenu : public VerticalListMenu {
public:
    static constexpr float kHiddenY = 1100.0f;

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    /// Marks the settings pages; nothing reads it.
    bool SettingsMenu = false;

    static void Describe(engine::Fields<PauseMenu>& f);

    bool EnableInput() override;
    void UpdatePosition(glm::ivec2 position) override;
    void TurnOn() override;
    void TurnOff() override;
    void EnteredButtonFromMouse() override;
    /// Shows the current button as entered again (the settings screen after a page switch).
    void ForceSettingsMenuButtonActive();

protected:
    engine::Sequence _turnSequence;

private:
    void StartTurn(engine::Sequence sequence, std::function<void()> whenDone);
};

}  // namespace game

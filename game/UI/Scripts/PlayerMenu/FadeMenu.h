#pragma once
// FadeMenu: a grid menu that fades in and out on real time and plays the navigation sound when
// its selection moves. Turning on waits 0.3 s and fades in over 0.25 s; its buttons stay disabled
// until the fade has ended, so a tap during the fade presses nothing. Turning off fades out over
// 0.15 s and then switches the root off. While either fade runs the menu counts as turning on or
// off; a second turn stops the running fade where it stands and starts its own.
#include "engine/tween/Sequence.h"
#include "game/InputSystemPlus/UI/Menus/GridListMenu.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class FadeMenu : public GridListMenu {
public:
    engine::CanvasGroup* canvasGroup = nullptr;

    static void Describe(engine::Fields<FadeMenu>& f);

    bool EnableInput() override;
    void UpdatePosition(glm::ivec2 position) override;
    void TurnOn() override;
    void TurnOff() override;
    void EnteredButtonFromMouse() override;

private:
    void SetButtonsEnabled(bool enabled);
    void FinishTurningOn();
    void FinishTurningOff();

    engine::Sequence _turnSequence;
};

}  // namespace game

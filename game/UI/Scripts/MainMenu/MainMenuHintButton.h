#pragma once
// MainMenuHintButton: closes the pause menu and lets the detective think aloud: the second act's
// hint monologue once that act has begun, the first act's before.
#include "game/UI/Scripts/MainMenu/MainMenuButton.h"

namespace game {

class MainMenuHintButton : public MainMenuButton {
public:

    static void Describe(engine::Fields<MainMenuHintButton>& f);

    void OnButtonPressed() override;
};

}  // namespace game

#pragma once
// MainMenuPlayButton: the main menu's New Game entry. It asks one question first. With an empty
// slot: should dialogue advance by itself? Either answer is stored in the settings (and written)
// and leads on to the story-mode choice; closing the question with a key leads nowhere. With a
// save in the slot: may it be overwritten? Only "yes" leads on. The question is the services
// scene's shared confirmation.
#include "game/UI/Scripts/MainMenu/MainMenuButton.h"

namespace game {

class DifficultyModeMenu;

class MainMenuPlayButton : public MainMenuButton {
public:
    /// Set at the first press on an empty slot; stays set.
    bool isFirstTime = false;
    DifficultyModeMenu* difficultyMenu = nullptr;

    static void Describe(engine::Fields<MainMenuPlayButton>& f);

    void OnButtonPressed() override;

private:
    void LoadConfirmed(bool yes);
    void OpenStoryModeChoice();
};

}  // namespace game

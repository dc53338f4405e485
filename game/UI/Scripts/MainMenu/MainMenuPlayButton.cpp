/*
 * Runs the New Game question in two steps: the press sets up the shared confirmation and
 * subscribes LoadConfirmed, which later receives the answer and may open the difficulty menu.
 * isFirstTime is settled before the question is shown and decides both its wording and how the
 * answer is read.
 */
#include "game/UI/Scripts/MainMenu/MainMenuPlayButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/Saving/SaveService.h"
#include "game/UI/Scripts/MainMenu/DifficultyModeMenu.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/PlayerMenu/ConfirmMenu.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MainMenuPlayButton)

void MainMenuPlayButton::Describe(engine::Fields<MainMenuPlayButton>& f) {
    f.Inherit<MainMenuButton>();
    f("isFirstTime", &MainMenuPlayButton::isFirstTime);
    f("difficultyMenu", &MainMenuPlayButton::difficultyMenu);
}

void MainMenuPlayButton::OnButtonPressed() {
    MainMenuButton::OnButtonPressed();
    ConfirmMenu* confirm = MenuService::Instance ? MenuService::Instance->confirmMenu : nullptr;
    if (!confirm) {
        engine::Log::Warning("MainMenuPlayButton: there is no confirmation to ask with");
        return;
    }
    if (!SaveService::CanLoadSave()) isFirstTime = true;
    confirm->gameObject()->SetActive(true);
    if (isFirstTime)
        confirm->Setup("SaveLoad.AutoForward", "SaveLoad.On", "SaveLoad.Off");
    else
        confirm->Setup("SaveLoad.ConfirmSave", "SaveLoad.Yes", "SaveLoad.No");
    confirm->OnConfirmClosed.Add(this, &MainMenuPlayButton::LoadConfirmed);
    // The entry drops its entered look while the question is up.
    MainMenuButton::OnPointerExited();
}

void MainMenuPlayButton::LoadConfirmed(bool yes) {
    // Unsubscribed before anything else, because the confirmation is shared: a later answer to
    // another question must not reach this entry.
    if (MenuService::Instance && MenuService::Instance->confirmMenu)
        MenuService::Instance->confirmMenu->OnConfirmClosed.Remove(this, &MainMenuPlayButton::LoadConfirmed);
    if (!isFirstTime) {
        if (yes) OpenStoryModeChoice();
        return;
    }
    // On an empty slot "no" is a real answer that stores auto-play off and goes on, so yes ==
    // false cannot stand for a dismissed question; this flag does.
    if (ConfirmMenu::ClosedByKey) return;
    SettingsService& settings = SettingsService::Instance();
    settings.SetAutoPlay(yes);
    // The choice goes on whether or not the settings file could be written.
    SaveService::SaveSettings(settings.SaveSettings(), [](bool) {});
    OpenStoryModeChoice();
}

void MainMenuPlayButton::OpenStoryModeChoice() {
    if (difficultyMenu) difficultyMenu->TurnOn();
}

}  // namespace game

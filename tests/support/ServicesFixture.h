#pragma once
// ServicesFixture: the game's real services scene ("Scene_Services2" of content/, with its pause
// menu and menu background) beside a boot scene that brings up the phone's platform manager, and
// helpers to enter a demo area, press keys through the input layer and read what the menu
// service changed. Plain menus stand in for the screens of later parts where a test needs one.
#include <string>
#include <vector>

#include "game/InputSystemPlus/UI/Menus/MenuInput.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/SettingsService.h"
#include "tests/support/EngineFixture.h"

namespace menusvc {

class ServicesFixture : public testsupport::EngineFixture {
protected:
    ServicesFixture();
    ~ServicesFixture() override;

    /// Changes to `area` and steps to its first playable frame; false when it never came.
    bool EnterArea(const std::string& area);
    /// Down for one frame, then up for one frame, as the input script gives a key.
    void PressKey(const std::string& name);
    /// A finger down and up, a frame each, in the middle of the UI object found by `name`.
    void Tap(const std::string& name);
    void StepSeconds(double seconds);

    static game::MenuService& Service() { return *game::MenuService::Instance; }
    static game::MenuInput& PauseMenu() { return *Service().pauseMenu; }
    static bool PauseMenuShows();
    static bool BackgroundShows();
    static float BackgroundAlpha();
    static std::string CurrentMap();
    /// The sound events heard since the fixture started, in order ("event:/UI/ui_general_pause").
    std::vector<std::string> HeardEvents();
    /// A plain menu with its own inactive root, standing in for a screen.
    game::MenuInput* StandInMenu(const std::string& name);

    /// What OnHideHUD raised, in order (true: hidden).
    std::vector<bool> hud;

private:
    game::SettingsService settings_;
};

}  // namespace menusvc

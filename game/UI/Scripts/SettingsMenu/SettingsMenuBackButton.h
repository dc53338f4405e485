#pragma once
// SettingsMenuBackButton: closes the settings screen. Its own press, a press of its second
// button (closeButton), and Start or Decline (heard before any other hook) each close the screen
// once per opening; a second request during the close does nothing, and none is taken while
// the confirmation is open. Closing plays the back sound and switches the button's input off;
// the menu service then writes the settings and turns the screen off.
#include "game/UI/Scripts/SettingsMenu/SettingsMenuPushButton.h"

namespace game {

class SettingsMenuBackButton : public SettingsMenuPushButton {
public:
    BaseButton* closeButton = nullptr;

    static void Describe(engine::Fields<SettingsMenuBackButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    void EarlyStartDown() override;
    void EarlyDeclineDown() override;
    void OnButtonPressed() override;

    bool IsClosing() const { return _closing; }

protected:
    /// Asks the menu service to close the screen this button belongs to.
    virtual void CloseScreen();

private:
    void CloseMenu();
    void CloseButtonPressed(BaseButton* button);

    bool _closing = false;
};

}  // namespace game

#pragma once
// MenuLinkButton: a button that opens an outside web address (set per button) with the system's
// address opener; only http and https addresses open. The phone build hides every link button
// when it starts. Entered, it shows its text ground; the community button also plays the
// navigate sound.
#include <string>

#include "engine/ui/Image.h"
#include "game/UI/Scripts/SettingsMenu/SettingsMenuPushButton.h"

namespace game {

class MenuLinkButton : public SettingsMenuPushButton {
public:
    std::string link;
    engine::Image* textBG = nullptr;

    static void Describe(engine::Fields<MenuLinkButton>& f);

    void Start() override;
    void AcceptDown() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;
    void OnButtonPressed() override;

protected:
    /// The enter and exit looks without the press of the link (for buttons that open elsewhere).
    void ShowEntered();
    void ShowExited();
    void PressLook() { SettingsMenuPushButton::OnButtonPressed(); }
};

}  // namespace game

#pragma once
// DebugLogConsole: the in-game log console a developer can open on a device: a pop-up that is
// hidden until enabled, and a log window. The game only ever opens it (DebugShowInAppConsole).
#include "engine/core/Component.h"

namespace game {

class DebugLogConsole : public engine::Behaviour {
public:
    bool popupEnabled = false;
    bool popupAlwaysVisible = false;
    bool logWindowOpen = false;

    void EnablePopup() { popupEnabled = true; }
    void SetPopupAlwaysVisible(bool visible) { popupAlwaysVisible = visible; }
    void ShowLogWindow() { logWindowOpen = true; }
};

}  // namespace game

#pragma once
// KeybindIconsService: the controller glyph of an action's gamepad binding, as an inline sprite
// tag of the rich-text labels: <sprite="FOLDER\control_path" index=0>, the folder chosen by the
// pad's family (a DualShock-based pad shows PS4 glyphs, a Nintendo one Switch glyphs, any other
// Xbox One glyphs). Without a gamepad, an action or a gamepad binding it gives empty text.
#include <string>

namespace engine {
class InputAction;
}

namespace game {

class KeybindIconsService {
public:
    enum class ControllerType { Keyboard_Mouse = 0, Xbox_One = 1, Switch = 2, PS4 = 3 };

    KeybindIconsService() = delete;

    /// The glyph tag of binding 1 (the gamepad binding) of `action`; empty unless `isGamepad`.
    static std::string GetBindingIcon(const engine::InputAction* action, bool isGamepad);
    /// The tag of a control path ("dpad/up" names "dpad_up"); a type outside 0..3 has no folder.
    static std::string GetSpritePath(const std::string& controlPath, ControllerType type);
};

}  // namespace game

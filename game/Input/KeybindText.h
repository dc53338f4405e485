#pragma once
// KeybindText: a label that shows the key of one prompt action and follows the control scheme:
// the glyph of its gamepad binding with a pad, its key with keyboard and mouse. A fixed text for
// either replaces the lookup when it is set: ">" (or "<" for Left) on keyboard, and "X" on the
// label named "CloseMobile".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "game/Input/KeybindDisplay.h"

namespace engine {
class CanvasGroup;
class PlayerInput;
class RichText;
}  // namespace engine

namespace game {

class KeybindText : public engine::Behaviour {
public:
    engine::RichText* text = nullptr;
    KeybindDisplay::InputKey inputKey = KeybindDisplay::InputKey::Interact;
    std::string overrideKeyboardText;
    std::string overrideGamepadText;
    /// Read by nothing.
    engine::CanvasGroup* canvasGroup = nullptr;

    static void Describe(engine::Fields<KeybindText>& f);

    void OnEnable() override;
    void OnDisable() override;
    void UpdateText();

private:
    void OnActionMapChanged(const std::string& map);

    engine::Ref<engine::PlayerInput> _playerInput;
};

}  // namespace game

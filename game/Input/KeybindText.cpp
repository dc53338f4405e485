/*
 * Keeps a label in step with the input device. OnEnable sets the keyboard text, subscribes to
 * control-scheme and action-map changes, and draws once; each later event runs UpdateText again.
 * UpdateText prefers the fixed text for the current scheme and otherwise asks KeybindIconsService
 * or KeybindDisplay. OnDisable undoes both subscriptions.
 */
#include "game/Input/KeybindText.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/PlayerInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "game/Input/KeybindIconsService.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(KeybindText)

void KeybindText::Describe(engine::Fields<KeybindText>& f) {
    f("text", &KeybindText::text);
    f("inputKey", &KeybindText::inputKey);
    f("overrideKeyboardText", &KeybindText::overrideKeyboardText);
    f("overrideGamepadText", &KeybindText::overrideGamepadText);
    f("canvasGroup", &KeybindText::canvasGroup);
}

void KeybindText::OnEnable() {
    // Runs at each enable and replaces any keyboard text set before, so a different text has to be
    // assigned after OnEnable and followed by UpdateText.
    if (text && text->gameObject()->name() == "CloseMobile")
        overrideKeyboardText = "X";
    else
        overrideKeyboardText = inputKey == KeybindDisplay::InputKey::Left ? "<" : ">";
    const InputService* service = InputService::Instance.get();
    // Remembers the component subscribed to, so OnDisable unsubscribes from that one even if the
    // service points to another by then.
    _playerInput = service && service->PlayerInput ? engine::Ref<engine::PlayerInput>(service->PlayerInput) : nullptr;
    if (_playerInput) _playerInput->onControlsChanged.Add(this, &KeybindText::UpdateText);
    InputService::OnActionMapChanged.Add(this, &KeybindText::OnActionMapChanged);
    // The events report only later changes, so the first text has to be drawn here.
    UpdateText();
}

void KeybindText::OnDisable() {
    if (_playerInput) _playerInput->onControlsChanged.Remove(this, &KeybindText::UpdateText);
    _playerInput.reset();
    InputService::OnActionMapChanged.Remove(this, &KeybindText::OnActionMapChanged);
}

void KeybindText::UpdateText() {
    if (!text) return;
    const InputService* service = InputService::Instance.get();
    // Without an input service the label takes the keyboard path.
    if (service && service->IsGamepad()) {
        text->setText(!overrideGamepadText.empty() ? overrideGamepadText
                                                   : KeybindIconsService::GetBindingIcon(KeybindDisplay::FindAction(inputKey), true));
        return;
    }
    text->setText(!overrideKeyboardText.empty() ? overrideKeyboardText : KeybindDisplay::GetKeyDisplayString(inputKey, false));
}

// The map name is not needed; this only fits UpdateText to the event's signature.
void KeybindText::OnActionMapChanged(const std::string&) { UpdateText(); }

}  // namespace game

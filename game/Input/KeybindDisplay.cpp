/*
 * Turns a prompt key into the text for its binding. NameOf maps the enum value to an action name,
 * FindAction looks that name up in the current player input's assets, and GetKeyDisplayString
 * picks the binding to describe. Nothing is cached, so each call reads the bindings as they are at
 * that moment.
 */
#include "game/Input/KeybindDisplay.h"

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/PlayerInput.h"
#include "game/Input/KeybindIconsService.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

std::string_view KeybindDisplay::NameOf(InputKey key) {
    // A value absent from the table yields an empty name.
    for (const auto& [name, value] : engine::EnumNames<InputKey>::names)
        if (value == key) return name;
    return {};
}

const engine::InputAction* KeybindDisplay::FindAction(InputKey key, std::string_view map) {
    const InputService* service = InputService::Instance.get();
    const engine::InputActionAsset* asset =
        service && service->PlayerInput ? service->PlayerInput->actions : nullptr;
    if (!asset) return nullptr;
    // Without a map name the whole asset is searched; with one, an action found only in another
    // map does not count.
    if (map.empty()) return asset->FindAction(NameOf(key));
    const engine::InputActionMap* actionMap = asset->FindActionMap(map);
    return actionMap ? actionMap->FindAction(NameOf(key)) : nullptr;
}

// Space and the mouse buttons have no key text worth showing; they ask the glyph lookup, which
// has no keyboard glyphs.
std::string KeybindDisplay::GetKeyDisplayString(InputKey key, bool isGamepad) {
    const engine::InputAction* action = FindAction(key);
    if (!action) return "";
    if (isGamepad) return action->GetBindingDisplayString(action->bindings().size() > 1 ? 1 : 0);
    std::string controlPath;
    const std::string display = action->GetBindingDisplayString(0, nullptr, &controlPath);
    // Passing false makes GetBindingIcon return empty text before it looks at the action.
    if (controlPath == "space" || controlPath == "leftButton" || controlPath == "rightButton")
        return KeybindIconsService::GetBindingIcon(action, false);
    return display;
}

}  // namespace game

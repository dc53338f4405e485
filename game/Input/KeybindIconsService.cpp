/*
 * Builds the rich-text sprite tag for a gamepad binding. GetBindingIcon asks the action for the
 * layout and control path of binding 1, TypeOfLayout reduces the layout to a controller family,
 * and GetSpritePath joins that family's folder with the control's name.
 */
#include "game/Input/KeybindIconsService.h"

#include <algorithm>

#include "engine/input/InputAction.h"
#include "engine/input/InputLayouts.h"

namespace game {
namespace {

constexpr int kGamepadBinding = 1;

KeybindIconsService::ControllerType TypeOfLayout(const std::string& layout) {
    using Type = KeybindIconsService::ControllerType;
    // The test covers derived layouts too, so a pad based on DualShock counts as PS4. A layout
    // matching neither test falls through to Xbox_One.
    if (engine::InputLayouts::IsFirstLayoutBasedOnSecond(layout, "DualShockGamepad")) return Type::PS4;
    if (engine::InputLayouts::IsFirstLayoutBasedOnSecond(layout, "Nintendo Wireless Gamepad")) return Type::Switch;
    return Type::Xbox_One;
}

const char* FolderOf(KeybindIconsService::ControllerType type) {
    switch (type) {
        case KeybindIconsService::ControllerType::Keyboard_Mouse: return "Keyboard_Mouse\\";
        case KeybindIconsService::ControllerType::Xbox_One: return "Xbox_One\\";
        case KeybindIconsService::ControllerType::Switch: return "Switch\\";
        case KeybindIconsService::ControllerType::PS4: return "PS4\\";
    }
    return "";
}

}  // namespace

std::string KeybindIconsService::GetBindingIcon(const engine::InputAction* action, bool isGamepad) {
    // Binding 1 exists only when there are at least two bindings, so a count of 1 already gives
    // empty text.
    if (!isGamepad || !action || action->bindings().size() <= kGamepadBinding) return "";
    std::string layout;
    std::string controlPath;
    action->GetBindingDisplayString(kGamepadBinding, &layout, &controlPath);
    if (layout.empty() || controlPath.empty()) return "";
    return GetSpritePath(controlPath, TypeOfLayout(layout));
}

std::string KeybindIconsService::GetSpritePath(const std::string& controlPath, ControllerType type) {
    std::string name = controlPath;
    // For PS4, "dpad/up" becomes "dpad_up" and the sprite is named "PS4\dpad_up".
    std::replace(name.begin(), name.end(), '/', '_');
    return "<sprite=\"" + std::string(FolderOf(type)) + name + "\" index=0>";
}

}  // namespace game

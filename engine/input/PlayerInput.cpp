/*
 * Ties the component's enabled state to one current action map and lets device use choose the
 * control scheme. OnEnable subscribes to the input system's device event and OnDisable
 * unsubscribes, each only when there is a current input system. The map and the scheme survive a
 * disable, so the next enable resumes them and not the defaults.
 */
#include "engine/input/PlayerInput.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputLayouts.h"
#include "engine/input/InputSystem.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(PlayerInput)

void PlayerInput::OnEnable() {
    if (InputSystem* system = InputSystem::TryCurrent()) system->onDeviceUsed.Add(this, &PlayerInput::OnDeviceUsed);
    if (!actions) {
        Log::Warning("player input '" + name() + "' has no actions");
        return;
    }
    if (scheme_.empty()) TakeDefaultScheme();
    if (current_) current_->Enable();
    else if (!defaultActionMap.empty()) SwitchCurrentActionMap(defaultActionMap);
}

void PlayerInput::OnDisable() {
    if (InputSystem* system = InputSystem::TryCurrent()) system->onDeviceUsed.Remove(this, &PlayerInput::OnDeviceUsed);
    if (current_) current_->Disable();
}

void PlayerInput::SwitchCurrentActionMap(std::string_view mapName) {
    InputActionMap* next = actions ? actions->FindActionMap(mapName) : nullptr;
    if (!next) {
        Log::Warning("player input '" + name() + "': no action map '" + std::string(mapName) + "'");
        return;
    }
    if (current_ && current_ != next) current_->Disable();
    current_ = next;
    // On a disabled component the map is only remembered; OnEnable enables it later.
    if (IsActiveAndEnabled()) current_->Enable();
}

bool PlayerInput::SwitchCurrentControlScheme(std::string_view schemeName) {
    if (!actions || !actions->FindControlScheme(schemeName)) return false;
    if (scheme_ == schemeName) return true;
    scheme_ = std::string(schemeName);
    onControlsChanged.Invoke();
    return true;
}

// Reads actions unchecked, so OnEnable tests for null first. It writes scheme_ directly, so this
// first choice does not raise onControlsChanged.
void PlayerInput::TakeDefaultScheme() {
    if (actions->FindControlScheme(defaultControlScheme)) scheme_ = defaultControlScheme;
    else if (!actions->controlSchemes().empty()) scheme_ = actions->controlSchemes().front().name;
}

void PlayerInput::OnDeviceUsed(const std::string& layout) {
    if (neverAutoSwitchControlSchemes || !actions) return;
    const InputControlScheme* current = actions->FindControlScheme(scheme_);
    // A current scheme that covers the device stays, even if an earlier scheme in the asset covers
    // it too.
    if (current && Covers(*current, layout)) return;
    for (const InputControlScheme& scheme : actions->controlSchemes())
        if (Covers(scheme, layout)) {
            SwitchCurrentControlScheme(scheme.name);
            return;
        }
}

bool PlayerInput::Covers(const InputControlScheme& scheme, const std::string& layout) {
    for (const std::string& device : scheme.devices)
        if (InputLayouts::IsFirstLayoutBasedOnSecond(layout, device)) return true;
    return false;
}

}  // namespace engine

/*
 * Owns a group of actions and switches them on and off together, announcing each switch through
 * the input system. Enabling also registers the owning asset, which is how the system's Feed comes
 * to reach these actions.
 */
#include "engine/input/InputActionMap.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionChange.h"
#include "engine/input/InputSystem.h"

namespace engine {

InputActionMap::InputActionMap(InputActionAsset& asset, std::string id, std::string name)
    : asset_(&asset), id_(std::move(id)), name_(std::move(name)) {}

InputAction& InputActionMap::AddAction(std::string id, std::string name, InputActionType type,
                                       std::vector<InputBinding> bindings) {
    actions_.push_back(std::make_unique<InputAction>(*this, std::move(id), std::move(name), type, std::move(bindings)));
    return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
    for (const auto& action : actions_)
        if (action->name() == nameOrId || action->id() == nameOrId) return action.get();
    return nullptr;
}

void InputActionMap::Enable() {
    if (enabled_) return;
    for (const auto& action : actions_) action->ResetState();
    enabled_ = true;
    // Register ignores an asset it already holds, so several maps of one asset can each do this.
    // Without an engine the map is still marked enabled, but nothing is registered.
    if (InputSystem* system = InputSystem::TryCurrent()) system->Register(*asset_);
    Notify(InputActionChangeKind::ActionMapEnabled);
}

void InputActionMap::Disable() {
    if (!enabled_) return;
    // Cleared before the notice goes out, so a listener reading enabled() sees the new state. Feed
    // rechecks the flag between actions, so a callback that disables its map stops delivery to the
    // remaining ones.
    enabled_ = false;
    for (const auto& action : actions_) action->ResetState();
    Notify(InputActionChangeKind::ActionMapDisabled);
}

void InputActionMap::RemoveAllBindingOverrides() {
    for (const auto& action : actions_) action->ClearOverridesQuietly();
    Notify(InputActionChangeKind::BoundControlsChanged);
}

void InputActionMap::Notify(InputActionChangeKind kind) {
    InputActionChange change;
    change.kind = kind;
    change.map = this;
    InputSystem::Notify(change);
}

}  // namespace engine

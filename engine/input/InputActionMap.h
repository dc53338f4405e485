#pragma once
// InputActionMap: a named set of actions ("Gameplay", "UI", "Empty") that is enabled or disabled
// as a whole. Only actions of enabled maps receive device controls. Enabling or disabling resets
// every action of the map without callbacks and raises the input system's map notice; doing
// either twice does nothing the second time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionChange.h"

namespace engine {

class InputActionAsset;

class InputActionMap {
public:
    InputActionMap(InputActionAsset& asset, std::string id, std::string name);

    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    InputActionAsset& asset() const { return *asset_; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

    InputAction& AddAction(std::string id, std::string name, InputActionType type, std::vector<InputBinding> bindings);
    /// By the action's name or its unique id; none when absent.
    InputAction* FindAction(std::string_view nameOrId) const;

    bool enabled() const { return enabled_; }
    void Enable();
    void Disable();

    /// Removes the overrides of every action of this map, with one notice for the map.
    void RemoveAllBindingOverrides();

private:
    void Notify(InputActionChangeKind kind);

    InputActionAsset* asset_;
    std::string id_;
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    bool enabled_ = false;
};

}  // namespace engine

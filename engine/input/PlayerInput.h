#pragma once
// PlayerInput: the component through which the game plays an action asset.
//
// Exactly one of its maps is current; switching disables the previous current map and enables
// the new one (other maps can still be enabled on their own, through the map). When enabled it
// takes the default control scheme (or the asset's first) and the default map, unless a map is
// already current, which it enables again; when disabled it disables the current map.
//
// Control schemes: when a device that the current scheme does not cover gives input, and
// automatic switching is not suspended (neverAutoSwitchControlSchemes), the first scheme that
// covers the device becomes current and onControlsChanged is raised, before the device's
// control reaches the actions. A scheme switch by name raises it too. Bindings act whatever the
// scheme: the scheme says which devices the player uses, it does not mask bindings.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/input/InputActionAsset.h"

namespace engine {

class PlayerInput final : public Behaviour {
public:
    InputActionAsset* actions = nullptr;
    std::string defaultActionMap;
    std::string defaultControlScheme;
    bool neverAutoSwitchControlSchemes = false;

    static void Describe(Fields<PlayerInput>& f) {
        f("actions", &PlayerInput::actions);
        f("defaultActionMap", &PlayerInput::defaultActionMap);
        f("defaultControlScheme", &PlayerInput::defaultControlScheme);
        f("neverAutoSwitchControlSchemes", &PlayerInput::neverAutoSwitchControlSchemes);
    }

    InputActionMap* currentActionMap() const { return current_; }
    /// An unknown name logs a warning and keeps the current map.
    void SwitchCurrentActionMap(std::string_view mapName);

    const std::string& currentControlScheme() const { return scheme_; }
    /// False (nothing changes) for a scheme the asset does not have.
    bool SwitchCurrentControlScheme(std::string_view schemeName);

    Event<> onControlsChanged;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDeviceUsed(const std::string& layout);
    void TakeDefaultScheme();
    static bool Covers(const InputControlScheme& scheme, const std::string& layout);

    InputActionMap* current_ = nullptr;
    std::string scheme_;
};

}  // namespace engine

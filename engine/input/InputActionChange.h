#pragma once
// InputActionChange: what the input system's global change notice reports. Exactly one of
// `action`, `map` and `asset` is set: the thing whose state changed. BoundControlsChanged follows
// every change of binding overrides; the map notices follow enabling and disabling a map.
namespace engine {

class InputAction;
class InputActionMap;
class InputActionAsset;

enum class InputActionChangeKind { BoundControlsChanged, ActionMapEnabled, ActionMapDisabled };

struct InputActionChange {
    InputActionChangeKind kind = InputActionChangeKind::BoundControlsChanged;
    InputAction* action = nullptr;
    InputActionMap* map = nullptr;
    InputActionAsset* asset = nullptr;
};

}  // namespace engine

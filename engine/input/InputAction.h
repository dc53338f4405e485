#pragma once
// InputAction: one action of an action map ("Start", "Movement"), with its bindings and its
// press and release callbacks.
//
// While its map is enabled the input system feeds it every device control (frame step 3, in the
// order the devices reported them). A button action raises `started` then `performed` when the
// first of its bound controls goes down and `canceled` when the last one is released; a
// two-dimensional value action raises `started` and `performed` when its vector leaves zero,
// `performed` on each change and `canceled` when it returns to zero. Interactions are kept and
// shown but do not change these phases. Disabling the map resets the action without callbacks,
// so a release that comes later is not reported. A callback that throws is logged with the
// action's name and the frame goes on. Binding overrides change the effective paths and raise
// the input system's BoundControlsChanged notice; a binding index out of range does nothing.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControl.h"

namespace engine {

class InputActionMap;
class InputAction;

enum class InputActionType { Button, Vector2 };

enum class InputActionPhase { Waiting, Started, Performed, Canceled };

enum class DisplayStringOptions { None = 0, DontIncludeInteractions = 1 };

struct InputActionCallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    const InputControl* control = nullptr;  // the control that caused the change
    glm::vec2 value{0.0f};
    bool pressed = false;
};

class InputAction {
public:
    InputAction(InputActionMap& map, std::string id, std::string name, InputActionType type,
                std::vector<InputBinding> bindings);

    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    InputActionMap& actionMap() const { return *map_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    bool enabled() const;

    Event<const InputActionCallbackContext&> started;
    Event<const InputActionCallbackContext&> performed;
    Event<const InputActionCallbackContext&> canceled;

    bool IsPressed() const;
    glm::vec2 ReadVector2() const { return value_; }
    InputActionPhase phase() const { return phase_; }

    /// The index of the binding with this id, or -1.
    int FindBindingIndexById(std::string_view bindingId) const;
    /// What a player reads for a binding ("E", "Hold E", "W/A/S/D"); empty for a bad index.
    /// `deviceLayoutName` receives the layout of a present device the binding resolves to, else
    /// the layout its path names; `controlPath` the control below the device ("dpad/up").
    std::string GetBindingDisplayString(int bindingIndex, std::string* deviceLayoutName = nullptr,
                                        std::string* controlPath = nullptr,
                                        DisplayStringOptions options = DisplayStringOptions::None) const;

    void ApplyBindingOverride(int bindingIndex, const std::string& path);
    void RemoveBindingOverride(int bindingIndex);
    void RemoveAllBindingOverrides();

    // The input system's and the asset's side.
    void OnControl(const InputControl& control, bool pressed);
    void ResetState();
    /// Sets a binding's overrides without a notice (the asset's bulk loads raise one for all).
    void SetBindingOverride(int bindingIndex, const std::string& path, const std::string& interactions);
    /// Clears every override without a notice; true when any was set.
    bool ClearOverridesQuietly();

private:
    bool Actuated() const;
    glm::vec2 ComputeValue() const;
    void Raise(const Event<const InputActionCallbackContext&>& event, InputActionPhase phase,
               const InputControl& control);
    void NotifyBoundControlsChanged();
    void ReleaseBinding(int bindingIndex);
    std::string DisplayOf(const InputBinding& binding, std::string* layout, std::string* control,
                          DisplayStringOptions options) const;
    std::string CompositeDisplay(int bindingIndex, DisplayStringOptions options) const;

    InputActionMap* map_;
    std::string id_;
    std::string name_;
    InputActionType type_;
    std::vector<InputBinding> bindings_;
    std::vector<char> held_;  // per binding: its control is down
    glm::vec2 value_{0.0f};
    InputActionPhase phase_ = InputActionPhase::Waiting;
};

template <>
struct EnumNames<InputActionType> {
    static constexpr std::array<std::pair<std::string_view, InputActionType>, 2> names{
        {{"Button", InputActionType::Button}, {"Vector2", InputActionType::Vector2}}};
};

}  // namespace engine

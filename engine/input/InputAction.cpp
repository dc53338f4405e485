/*
 * Turns presses and releases of controls into an action's value, phase and callbacks, and manages
 * the overrides and display text of its bindings. OnControl marks the bindings a control answers
 * in held_, recomputes the value and raises started, performed or canceled from the change.
 * Overriding a binding lets go of it if it was held, then announces the change through
 * InputSystem. held_ runs parallel to bindings_, so one index serves both.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/Log.h"
#include "engine/input/ControlPath.h"
#include "engine/input/InputActionChange.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Part names must match exactly, in lower case; any other name adds no direction.
glm::vec2 PartDirection(const std::string& part) {
    if (part == "up") return {0.0f, 1.0f};
    if (part == "down") return {0.0f, -1.0f};
    if (part == "left") return {-1.0f, 0.0f};
    if (part == "right") return {1.0f, 0.0f};
    return {0.0f, 0.0f};
}

// "hold;tap" -> "Hold or Tap"
std::string InteractionWords(const std::string& interactions) {
    std::string out;
    std::size_t start = 0;
    while (start <= interactions.size()) {
        // With no semicolon left, find gives npos and min turns it into the text's length, so the
        // last word is still taken and start then passes the end. Arguments in parentheses are
        // cut: "hold(duration=1);tap" gives "Hold or Tap". Empty pieces are skipped.
        const std::size_t end = std::min(interactions.find(';', start), interactions.size());
        std::string word = interactions.substr(start, end - start);
        if (const auto paren = word.find('('); paren != std::string::npos) word.resize(paren);
        if (!word.empty()) {
            word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
            out += (out.empty() ? "" : " or ") + word;
        }
        start = end + 1;
    }
    return out;
}

}  // namespace

// held_ takes its size from the member because the parameter has been moved from; this needs
// bindings_ to be declared before held_. The map is kept as a plain pointer and must outlive the
// action.
InputAction::InputAction(InputActionMap& map, std::string id, std::string name, InputActionType type,
                         std::vector<InputBinding> bindings)
    : map_(&map), id_(std::move(id)), name_(std::move(name)), type_(type), bindings_(std::move(bindings)),
      held_(bindings_.size(), 0) {}

bool InputAction::enabled() const { return map_->enabled(); }

bool InputAction::IsPressed() const { return type_ == InputActionType::Button && Actuated(); }

// A Vector2 is judged by its value, not its keys: with left and right both held the sum is zero
// and the action is not actuated.
bool InputAction::Actuated() const {
    if (type_ == InputActionType::Vector2) return value_ != glm::vec2(0.0f);
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (held_[i]) return true;
    return false;
}

glm::vec2 InputAction::ComputeValue() const {
    glm::vec2 sum(0.0f);
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (held_[i] && bindings_[i].isPartOfComposite) sum += PartDirection(bindings_[i].name);
    const float length = glm::length(sum);
    // Diagonals are scaled back to length 1: up and right sum to (1, 1), which becomes about
    // (0.71, 0.71). A zero sum skips the division.
    return length > 1.0f ? sum / length : sum;
}

void InputAction::OnControl(const InputControl& control, bool pressed) {
    bool changed = false;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const InputBinding& binding = bindings_[i];
        // A composite's own entry is skipped, as its parts carry the controls. A binding already
        // in the requested state is skipped too, so a repeated press raises nothing.
        if (binding.isComposite || static_cast<bool>(held_[i]) == pressed) continue;
        if (!ControlPath::Parse(binding.effectivePath()).Matches(control.layout, control.name)) continue;
        held_[i] = pressed ? 1 : 0;
        changed = true;
    }
    if (!changed) return;
    // Taken from the phase before this event, so a second key for an already pressed button does
    // not start it again, and releasing one of two held keys does not cancel it.
    const bool wasActuated = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    const glm::vec2 previous = value_;
    if (type_ == InputActionType::Vector2) value_ = ComputeValue();
    const bool actuated = Actuated();
    if (!wasActuated && actuated) {
        phase_ = InputActionPhase::Started;
        Raise(started, InputActionPhase::Started, control);
        // The started callback may have disabled the map or reset this action; performed must not
        // follow then.
        if (!enabled() || phase_ != InputActionPhase::Started) return;
        phase_ = InputActionPhase::Performed;
        Raise(performed, InputActionPhase::Performed, control);
    } else if (wasActuated && !actuated) {
        // The phase is back to Waiting before the callback runs; the callback learns of the cancel
        // from its context.
        phase_ = InputActionPhase::Waiting;
        Raise(canceled, InputActionPhase::Canceled, control);
    } else if (actuated && value_ != previous) {
        // Still actuated but with a new direction, such as adding right while up is held:
        // performed is raised again without another started.
        Raise(performed, InputActionPhase::Performed, control);
    }
}

void InputAction::Raise(const Event<const InputActionCallbackContext&>& event, InputActionPhase phase,
                        const InputControl& control) {
    const InputActionCallbackContext context{this, phase, &control, value_, Actuated()};
    // A standard exception from a callback is logged and goes no further, so OnControl can finish
    // its phase changes.
    try {
        event.Invoke(context);
    } catch (const std::exception& e) {
        Log::Error("input action '" + map_->name() + "/" + name_ + "' callback failed: " + e.what());
    }
}

// Clears everything without raising canceled.
void InputAction::ResetState() {
    std::fill(held_.begin(), held_.end(), 0);
    value_ = glm::vec2(0.0f);
    phase_ = InputActionPhase::Waiting;
}

int InputAction::FindBindingIndexById(std::string_view bindingId) const {
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].id == bindingId) return static_cast<int>(i);
    return -1;
}

std::string InputAction::GetBindingDisplayString(int bindingIndex, std::string* deviceLayoutName,
                                                 std::string* controlPath, DisplayStringOptions options) const {
    // Cleared before any return, so a bad index or a composite leaves both outputs empty rather
    // than stale.
    if (deviceLayoutName) deviceLayoutName->clear();
    if (controlPath) controlPath->clear();
    if (bindingIndex < 0 || bindingIndex >= static_cast<int>(bindings_.size())) return {};
    const InputBinding& binding = bindings_[static_cast<std::size_t>(bindingIndex)];
    if (binding.isComposite) return CompositeDisplay(bindingIndex, options);
    return DisplayOf(binding, deviceLayoutName, controlPath, options);
}

std::string InputAction::DisplayOf(const InputBinding& binding, std::string* layout, std::string* control,
                                   DisplayStringOptions options) const {
    const ControlPath path = ControlPath::Parse(binding.effectivePath());
    // Text that does not parse is shown as it stands, without interactions.
    if (!path.valid) return binding.effectivePath();
    const InputSystem* system = InputSystem::TryCurrent();
    const std::string deviceLayout = system ? system->FindDeviceLayout(path.layout) : path.layout;
    if (layout) *layout = deviceLayout;
    if (control) *control = path.control;
    std::string text = ControlPath::DisplayName(deviceLayout, path.control);
    const std::string interactions = InteractionWords(binding.effectiveInteractions());
    // With the interaction "hold", "<Keyboard>/e" reads "Hold E".
    if (options != DisplayStringOptions::DontIncludeInteractions && !interactions.empty())
        text = interactions + " " + text;
    return text;
}

std::string InputAction::CompositeDisplay(int bindingIndex, DisplayStringOptions options) const {
    std::string text;
    // A composite's parts are the entries right after it, up to the first that is not a part. Four
    // parts on W, A, S and D read "W/A/S/D".
    for (std::size_t i = static_cast<std::size_t>(bindingIndex) + 1;
         i < bindings_.size() && bindings_[i].isPartOfComposite; ++i)
        text += (text.empty() ? "" : "/") + DisplayOf(bindings_[i], nullptr, nullptr, options);
    return text;
}

void InputAction::ApplyBindingOverride(int bindingIndex, const std::string& path) {
    if (bindingIndex < 0 || bindingIndex >= static_cast<int>(bindings_.size())) return;
    // Only the path is replaced; an interactions override already set is passed back in and kept.
    SetBindingOverride(bindingIndex, path, bindings_[static_cast<std::size_t>(bindingIndex)].overrideInteractions);
    NotifyBoundControlsChanged();
}

void InputAction::RemoveBindingOverride(int bindingIndex) {
    if (bindingIndex < 0 || bindingIndex >= static_cast<int>(bindings_.size())) return;
    SetBindingOverride(bindingIndex, "", "");
    NotifyBoundControlsChanged();
}

void InputAction::RemoveAllBindingOverrides() {
    ClearOverridesQuietly();
    NotifyBoundControlsChanged();
}

// Sends no notification, leaving that to the caller. Setting the same override again returns
// early, so a held key is not let go for nothing.
void InputAction::SetBindingOverride(int bindingIndex, const std::string& path, const std::string& interactions) {
    if (bindingIndex < 0 || bindingIndex >= static_cast<int>(bindings_.size())) return;
    InputBinding& binding = bindings_[static_cast<std::size_t>(bindingIndex)];
    if (binding.overridePath == path && binding.overrideInteractions == interactions) return;
    binding.overridePath = path;
    binding.overrideInteractions = interactions;
    ReleaseBinding(bindingIndex);
}

// Tells the caller whether any override was removed, since it does not notify by itself.
bool InputAction::ClearOverridesQuietly() {
    bool any = false;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (!bindings_[i].HasOverride()) continue;
        SetBindingOverride(static_cast<int>(i), "", "");
        any = true;
    }
    return any;
}

// The control that held this binding no longer answers it, so its later release would never
// come: let go of it here, without callbacks, as a map switch does.
void InputAction::ReleaseBinding(int bindingIndex) {
    if (!held_[static_cast<std::size_t>(bindingIndex)]) return;
    held_[static_cast<std::size_t>(bindingIndex)] = 0;
    // Other held parts still count: letting go of up while right is held leaves (1, 0), and the
    // phase stays as it was.
    value_ = type_ == InputActionType::Vector2 ? ComputeValue() : glm::vec2(0.0f);
    if (!Actuated()) phase_ = InputActionPhase::Waiting;
}

void InputAction::NotifyBoundControlsChanged() {
    InputActionChange change;
    change.kind = InputActionChangeKind::BoundControlsChanged;
    change.action = this;
    InputSystem::Notify(change);
}

}  // namespace engine

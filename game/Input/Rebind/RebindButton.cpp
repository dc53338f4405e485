/*
 * Lets a settings button rebind one binding of one action. While the pointer is over it the button
 * is armed: the next button press reaches RebindOperation, which turns the control into a binding
 * path and writes it through OverrideWithSwap, while Mouse1Down writes kUnbindPath instead. Both
 * switch the action's map off through SuspendMap before the change and announce it through
 * InputService afterwards. Enabled buttons share a static list and one input-system subscription,
 * through which OnActionChange refreshes the labels concerned.
 */
#include "game/Input/Rebind/RebindButton.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RichText.h"
#include "game/Audio/AudioService.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(RebindButton)

std::vector<RebindButton*> RebindButton::s_RebindActionUIs;
// Zero stands for no subscription.
engine::Event<const engine::InputActionChange&>::Id RebindButton::s_actionChangeSubscription = 0;

namespace {

// The list holds raw pointers to buttons, which must not survive into the next run.
CASEBOOK_RESET_EACH_RUN([] {
    RebindButton::ResetRegistry();
})

constexpr const char* kExcludedControls[] = {"/Keyboard/escape", "/Mouse/leftButton", "/Mouse/rightButton"};

engine::InputActionAsset* LiveAsset() { return InputService::InputActionAsset.get(); }

}  // namespace

void RebindButton::ResetRegistry() {
    s_RebindActionUIs.clear();
    s_actionChangeSubscription = 0;
}

void RebindButton::Describe(engine::Fields<RebindButton>& f) {
    f.Inherit<SettingsMenuButton>();
    f("m_Action", &RebindButton::m_Action);
    f("m_BindingId", &RebindButton::m_BindingId);
    f("m_BindingText", &RebindButton::m_BindingText);
    f("tooltipObject", &RebindButton::tooltipObject);
    f("otherButton", &RebindButton::otherButton);
}

void RebindButton::OnEnable() {
    SettingsMenuButton::OnEnable();
    s_RebindActionUIs.push_back(this);
    // The first enabled button subscribes the static handler for all of them, so a change is
    // handled once however many buttons are shown.
    if (s_RebindActionUIs.size() == 1) {
        if (engine::InputSystem* input = engine::InputSystem::TryCurrent())
            s_actionChangeSubscription = input->onActionChange.Add(&RebindButton::OnActionChange);
    }
    // Removing before adding keeps this button subscribed just once.
    InputService::OnBindingsChanged.Remove(this, &RebindButton::UpdateBindingDisplay);
    InputService::OnBindingsChanged.Add(this, &RebindButton::UpdateBindingDisplay);
    UpdateBindingDisplay();
}

void RebindButton::OnDisable() {
    SettingsMenuButton::OnDisable();
    Arm(false);
    // Turns the map back on now instead of leaving it to a delayed call on a disabled button.
    RestoreMap();
    std::erase(s_RebindActionUIs, this);
    // The last button to leave ends the shared subscription.
    if (s_RebindActionUIs.empty() && s_actionChangeSubscription != 0) {
        if (engine::InputSystem* input = engine::InputSystem::TryCurrent()) input->onActionChange.Remove(s_actionChangeSubscription);
        s_actionChangeSubscription = 0;
    }
    InputService::OnBindingsChanged.Remove(this, &RebindButton::UpdateBindingDisplay);
    if (tooltipObject) tooltipObject->SetActive(false);
}

void RebindButton::actionReference(std::string action) {
    m_Action = std::move(action);
    UpdateBindingDisplay();
}

void RebindButton::bindingId(std::string id) {
    m_BindingId = std::move(id);
    UpdateBindingDisplay();
}

// True promises a non-null action and an index of 0 or more. On false the action may still be set,
// with the index at -1, so callers must check the result before using either. Only an id that the
// found action lacks is logged; a missing asset, action or id fails quietly.
bool RebindButton::ResolveActionAndBinding(engine::InputAction*& action, int& bindingIndex) const {
    bindingIndex = -1;
    const engine::InputActionAsset* asset = LiveAsset();
    action = asset && !m_Action.empty() ? asset->FindAction(m_Action) : nullptr;
    if (!action || m_BindingId.empty()) return false;
    bindingIndex = action->FindBindingIndexById(m_BindingId);
    if (bindingIndex >= 0) return true;
    engine::Log::Error("Cannot find binding with ID '" + m_BindingId + "' on '" + m_Action + "'");
    return false;
}

// Does its own lookup instead of calling ResolveActionAndBinding, so a binding that is not found
// clears the label without logging an error. That matters while actionReference and bindingId are
// set one after the other, since each setter refreshes the label.
void RebindButton::UpdateBindingDisplay() {
    std::string display, layout, controlPath;
    const engine::InputActionAsset* asset = LiveAsset();
    const engine::InputAction* action = asset && !m_Action.empty() ? asset->FindAction(m_Action) : nullptr;
    const int index = action ? action->FindBindingIndexById(m_BindingId) : -1;
    if (index >= 0)
        display = action->GetBindingDisplayString(index, &layout, &controlPath, engine::DisplayStringOptions::DontIncludeInteractions);
    const bool unbound = action && index >= 0 && action->bindings()[static_cast<std::size_t>(index)].effectivePath() == kUnbindPath;
    if (m_BindingText) m_BindingText->setText(unbound || display == kUnbindPath || display == "touch9/tap" ? std::string() : display);
    // Listeners get the display text as it was read, even where the label was blanked.
    m_UpdateBindingUIEvent.Invoke(this, display, layout, controlPath);
}

void RebindButton::OnActionChange(const engine::InputActionChange& change) {
    if (change.kind != engine::InputActionChangeKind::BoundControlsChanged) return;
    // Works on a copy, because a refresh invokes listeners, and one that enables or disables a
    // button would change the list during the loop.
    const std::vector<RebindButton*> buttons = s_RebindActionUIs;
    for (RebindButton* button : buttons) {
        const engine::InputActionAsset* asset = LiveAsset();
        const engine::InputAction* action = asset && !button->m_Action.empty() ? asset->FindAction(button->m_Action) : nullptr;
        if (!action) continue;
        // A change can name a single action, a map or a whole asset; any of the three may cover
        // this button's action.
        const bool concerned = change.action == action || change.map == &action->actionMap() || (change.asset && change.asset == asset);
        if (concerned) button->UpdateBindingDisplay();
    }
}

void RebindButton::OnPointerEntered() {
    SettingsMenuButton::OnPointerEntered();
    Arm(true);
    if (tooltipObject) tooltipObject->SetActive(true);
    AudioService::PlaySound("audio_ui_general_navigate");
}

void RebindButton::OnPointerExited() {
    SettingsMenuButton::OnPointerExited();
    Arm(false);
    if (tooltipObject) tooltipObject->SetActive(false);
}

// Removes the handler before adding it, so arming twice still gives one rebind per press. Without
// an input system the button stays unarmed.
void RebindButton::Arm(bool armed) {
    engine::InputSystem* input = engine::InputSystem::TryCurrent();
    if (input) input->onAnyButtonPress.Remove(this, &RebindButton::RebindOperation);
    _armed = armed && input;
    if (_armed) input->onAnyButtonPress.Add(this, &RebindButton::RebindOperation);
}

void RebindButton::Mouse1Down() {
    SettingsMenuButton::Mouse1Down();
    if (IsEntered()) OverrideToEmpty();
}

void RebindButton::OverrideToEmpty() {
    engine::InputAction* action = nullptr;
    int index = -1;
    if (!ResolveActionAndBinding(action, index)) return;
    // The map goes off before its binding changes; the delayed call made by SuspendMap turns it on
    // again.
    SuspendMap(action->actionMap());
    action->ApplyBindingOverride(index, kUnbindPath);
    AudioService::PlaySound("audio_ui_general_click");
    InputService::KeybindingsChanged();
}

// Compares full control paths, so only these exact controls are refused.
bool RebindButton::IsExcludedControl(const std::string& controlPath) {
    return std::find(std::begin(kExcludedControls), std::end(kExcludedControls), controlPath) != std::end(kExcludedControls);
}

// Turns a control's path into a binding path that names the device by its layout: "/Keyboard/e"
// has its second slash at index 9, so the device is "Keyboard", the control is "e" and the result
// is "<Keyboard>/e". A path without a leading slash, a device name or a control gives an empty
// string, which RebindOperation takes as nothing to bind.
std::string RebindButton::BindingPathOf(const std::string& controlPath) {
    // "/Gamepad/dpad/up" splits into "", "Gamepad", "dpad", "up".
    const std::size_t deviceStart = controlPath.find('/');
    if (deviceStart != 0) return {};
    const std::size_t deviceEnd = controlPath.find('/', 1);
    if (deviceEnd == std::string::npos || deviceEnd == 1) return {};
    const std::size_t controlEnd = controlPath.find('/', deviceEnd + 1);
    const std::string device = controlPath.substr(1, deviceEnd - 1);
    const std::string control = controlPath.substr(deviceEnd + 1, controlEnd == std::string::npos ? std::string::npos : controlEnd - deviceEnd - 1);
    return control.empty() ? std::string() : "<" + device + ">/" + control;
}

void RebindButton::RebindOperation(const engine::InputControl& control) {
    engine::InputAction* action = nullptr;
    int index = -1;
    // An excluded control returns without disarming, so the button goes on waiting for another
    // press.
    if (!ResolveActionAndBinding(action, index) || IsExcludedControl(control.path)) return;
    if (!IsActiveAndEnabled()) {
        engine::Log::Warning("Reached trying to rebind even though I am turned off");
        return;
    }
    const std::string path = BindingPathOf(control.path);
    if (path.empty()) return;
    SuspendMap(action->actionMap());
    if (OverrideWithSwap(*action, index, path)) {
        // The partner button takes the same path. SecondaryRebindOperation does not pass it on, so
        // two buttons that name each other do not call back and forth.
        if (otherButton) otherButton->SecondaryRebindOperation(path);
        InputService::KeybindingsChanged();
        AudioService::PlaySound("audio_ui_general_select");
    }
    // Runs after a refused rebind too: it disarms the button and hides the tooltip, so another
    // press binds nothing until the pointer enters again.
    OnPointerExited();
}

void RebindButton::SecondaryRebindOperation(const std::string& path) {
    engine::InputAction* action = nullptr;
    int index = -1;
    if (ResolveActionAndBinding(action, index)) OverrideWithSwap(*action, index, path);
}

// Gives the binding a new path and hands its old one to whichever bindings of the same map held
// the new one. If A has e and B has q, giving q to A first writes e to B and then q to A. Other
// maps are not searched, so they may use the same control.
bool RebindButton::OverrideWithSwap(engine::InputAction& action, int bindingIndex, const std::string& path) {
    const std::string oldPath = action.bindings()[static_cast<std::size_t>(bindingIndex)].effectivePath();
    // Choosing the control already bound counts as success, so the caller still updates the
    // partner button and announces the change.
    if (oldPath == path) return true;
    for (const auto& other : action.actionMap().actions()) {
        const std::vector<engine::InputBinding>& bindings = other->bindings();
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            if (bindings[i].isComposite || bindings[i].effectivePath() != path) continue;
            if (other.get() == &action && static_cast<int>(i) == bindingIndex) continue;
            // With no old control to trade, the swap would leave the other action unbound, so it
            // is refused. The old path is the same for every match, so this happens at the first
            // one, before any binding has changed.
            if (oldPath.empty() || oldPath == kUnbindPath) {
                engine::Log::Warning("Rebind refused: " + path + " is bound to " + other->name() + " and " + action.name() +
                                     " has no control to give it");
                return false;
            }
            other->ApplyBindingOverride(static_cast<int>(i), oldPath);
        }
    }
    action.ApplyBindingOverride(bindingIndex, path);
    return true;
}

// The map comes back two frames later on real time (as the frame's scaled time counts them), and
// at once when the button goes away first, so a rebind never leaves it off; a map that was off
// stays off.
void RebindButton::SuspendMap(engine::InputActionMap& map) {
    // A second change to the same map skips this block and only restarts the wait. A change to
    // another map first restores the earlier one, as only one suspended map is remembered.
    if (_suspendedMap != &map) {
        RestoreMap();
        if (!map.enabled()) return;
        _suspendedMap = &map;
        map.Disable();
    }
    // Drops the pending call so that the wait counts from the latest change; at 60 frames a second
    // it lasts about 0.033 s.
    _restoreMapCall.Kill();
    _restoreMapCall = engine::Tweens::DelayedCall(2.0f * engine::Time::deltaTime(), [this] { RestoreMap(); },
                                                  engine::TweenTime::Unscaled);
}

void RebindButton::RestoreMap() {
    _restoreMapCall.Kill();
    if (!_suspendedMap) return;
    // Clears the member before enabling, so a RestoreMap reached from within Enable finds nothing
    // left to do.
    engine::InputActionMap* map = std::exchange(_suspendedMap, nullptr);
    map->Enable();
}

}  // namespace game

/*
 * Turns the frame's device events into named controls and delivers them to listeners and to the
 * actions of enabled maps. Handle translates an event and updates device state, Press raises the
 * notices, and Feed walks the registered assets. State is updated before anything is raised, so a
 * callback that asks for a held key or the touch position gets the values of the event being
 * handled.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/input/ControlPath.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputLayouts.h"

namespace engine {
namespace {

const char* const kPresentLayouts[] = {"Keyboard", "Mouse", "Touchscreen"};

// Pointer 0 gives "primaryTouch/press" and pointer 2 gives "touch2/press".
std::string TouchControl(int pointerId) {
    return pointerId == 0 ? "primaryTouch/press" : "touch" + std::to_string(pointerId) + "/press";
}

}  // namespace

InputSystem* InputSystem::TryCurrent() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->Get<InputSystem>() : nullptr;
}

void InputSystem::Notify(const InputActionChange& change) {
    if (InputSystem* system = TryCurrent()) system->onActionChange.Invoke(change);
}

void InputSystem::Input() {
    Engine& engine = Engine::Current();
    // A copy: a callback may push events for the next frame.
    const std::vector<DeviceEvent> events = engine.devices().frame();
    for (const DeviceEvent& event : events) Handle(event);
    // Runs after all events, so a pad connected by one of them is advanced in the same frame.
    if (gamepad_) gamepad_->Advance(static_cast<float>(engine.clock().unscaledDeltaTime));
}

void InputSystem::Handle(const DeviceEvent& event) {
    switch (event.kind) {
        case DeviceEventKind::PointerDown:
        case DeviceEventKind::PointerUp: {
            const bool down = event.kind == DeviceEventKind::PointerDown;
            // Only the primary touch is tracked as state; other pointers still reach the actions
            // through Press.
            if (event.pointerId == 0) {
                touchPosition_ = {event.x, event.y};
                touchPressed_ = down;
            }
            Press("Touchscreen", TouchControl(event.pointerId), down);
            break;
        }
        case DeviceEventKind::PointerMove:
            if (event.pointerId == 0) touchPosition_ = {event.x, event.y};
            // A move marks the touch screen as used but feeds no control, so actions do not react
            // to it.
            onDeviceUsed.Invoke("Touchscreen");
            break;
        case DeviceEventKind::KeyDown:
        case DeviceEventKind::KeyUp: {
            const std::string control = ControlPath::KeyControl(event.control);
            const bool down = event.kind == DeviceEventKind::KeyDown;
            SetHeld(keysHeld_, control, down);
            Press("Keyboard", control, down);
            break;
        }
        case DeviceEventKind::GamepadButtonDown:
        case DeviceEventKind::GamepadButtonUp: {
            if (!gamepad_) ConnectGamepad();
            const std::string control = ControlPath::GamepadControl(event.control);
            const bool down = event.kind == DeviceEventKind::GamepadButtonDown;
            Press(gamepad_->layout(), control, down);
            break;
        }
    }
}

void InputSystem::Press(const std::string& layout, const std::string& control, bool pressed) {
    const InputControl inputControl = InputControl::Make(layout, control);
    onDeviceUsed.Invoke(layout);
    // Listeners hear of the press before any action does; a release skips this notice and goes
    // straight to the actions.
    if (pressed) onAnyButtonPress.Invoke(inputControl);
    Feed(inputControl, pressed);
}

void InputSystem::Feed(const InputControl& control, bool pressed) {
    // Drops assets whose reference has become empty, so the list does not keep dead entries.
    std::erase_if(assets_, [](const Ref<InputActionAsset>& asset) { return !asset; });
    // Iterating a copy keeps the loop valid when a callback enables a map and Register appends to
    // assets_. An asset added that way gets its first control with the next feed.
    const std::vector<Ref<InputActionAsset>> assets = assets_;
    for (const Ref<InputActionAsset>& asset : assets) {
        if (!asset) continue;
        for (const auto& map : asset->actionMaps()) {
            if (!map->enabled()) continue;
            // The flag is read again before each action because an earlier action's callback may
            // have disabled the map.
            for (const auto& action : map->actions())
                if (map->enabled()) action->OnControl(control, pressed);
        }
    }
}

void InputSystem::SetHeld(std::vector<std::string>& held, const std::string& control, bool pressed) {
    const auto it = std::find(held.begin(), held.end(), control);
    // A control is stored at most once, so a repeated key-down adds nothing and one key-up is
    // enough to clear it.
    if (pressed && it == held.end()) held.push_back(control);
    if (!pressed && it != held.end()) held.erase(it);
}

bool InputSystem::IsKeyDown(std::string_view control) const {
    // The name passes through the same KeyControl conversion as incoming key events, so both sides
    // compare in one form.
    return std::find(keysHeld_.begin(), keysHeld_.end(), ControlPath::KeyControl(control)) != keysHeld_.end();
}

Gamepad& InputSystem::ConnectGamepad(const std::string& layout) {
    gamepad_ = std::make_unique<Gamepad>(layout);
    return *gamepad_;
}

void InputSystem::DisconnectGamepad() {
    gamepad_.reset();
}

std::string InputSystem::FindDeviceLayout(std::string_view layout) const {
    // The pad is asked first and answers with its own layout: with a "DualShockGamepad" present,
    // "Gamepad" yields "DualShockGamepad". "Pointer" yields "Mouse", which precedes "Touchscreen"
    // in the list.
    if (gamepad_ && InputLayouts::IsFirstLayoutBasedOnSecond(gamepad_->layout(), layout)) return gamepad_->layout();
    for (const char* present : kPresentLayouts)
        if (InputLayouts::IsFirstLayoutBasedOnSecond(present, layout)) return present;
    return std::string(layout);
}

void InputSystem::Register(InputActionAsset& asset) {
    // Compares by address, so an asset is listed once and its actions get each control once,
    // however many of its maps are enabled.
    const bool known = std::any_of(assets_.begin(), assets_.end(),
                                   [&asset](const Ref<InputActionAsset>& r) { return r.get() == &asset; });
    if (!known) assets_.emplace_back(&asset);
}

}  // namespace engine

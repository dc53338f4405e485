/*
 * Gives the input tests one shared action asset in JSON and short ways to drive it. LoadAsset
 * registers the JSON as a virtual file and then loads it by name, so it has to run before anything
 * that refers to the asset by that name. Key, Pad and Touch each push a single raw device event
 * into the engine's queue, and the tests step a frame before they look at the effect. None of the
 * three pushes the matching release, so a test that needs one sends it itself.
 */
#pragma once
// A small action asset for the engine's input tests, written as content writes it, and helpers
// that feed device events the way the window and the input script do.
#include <string>

#include "engine/core/DeviceEvents.h"
#include "engine/core/Engine.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/input/InputActionAsset.h"

namespace inputtest {

// Tests depend on the exact names, paths and groups here. Jump's bindings name the groups of two
// control schemes, while Back's bindings name no group. Move's four parts follow their 2DVector
// binding and are marked as parts of it.
inline const char* const kAsset = R"({"type": "InputActionAsset", "fields": {
  "maps": [
    {"name": "Walk", "id": "map-walk", "actions": [
      {"name": "Jump", "id": "act-jump", "type": "Button", "bindings": [
        {"id": "b-jump-key", "path": "<Keyboard>/space", "groups": "Keyboard&Mouse"},
        {"id": "b-jump-pad", "path": "<Gamepad>/buttonSouth", "groups": "Gamepad"}]},
      {"name": "Move", "id": "act-move", "type": "Vector2", "bindings": [
        {"id": "b-move", "path": "2DVector", "isComposite": true},
        {"id": "b-up", "name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true},
        {"id": "b-down", "name": "down", "path": "<Keyboard>/s", "isPartOfComposite": true},
        {"id": "b-left", "name": "left", "path": "<Keyboard>/a", "isPartOfComposite": true},
        {"id": "b-right", "name": "right", "path": "<Keyboard>/d", "isPartOfComposite": true}]}]},
    {"name": "Menu", "id": "map-menu", "actions": [
      {"name": "Back", "id": "act-back", "type": "Button", "bindings": [
        {"id": "b-back-key", "path": "<Keyboard>/escape"},
        {"id": "b-back-pad", "path": "<Gamepad>/start"}]},
      {"name": "Tap", "id": "act-tap", "type": "Button", "bindings": [
        {"id": "b-tap", "path": "<Touchscreen>/primaryTouch/press", "groups": "Touch"}]},
      {"name": "Confirm", "id": "act-confirm", "type": "Button", "bindings": [
        {"id": "b-confirm", "path": "<Keyboard>/e", "interactions": "hold"}]}]}],
  "controlSchemes": [
    {"name": "Touch", "bindingGroup": "Touch", "devices": ["Touchscreen"]},
    {"name": "Keyboard&Mouse", "bindingGroup": "Keyboard&Mouse", "devices": ["Keyboard", "Mouse"]},
    {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": ["Gamepad"]}]}})";

// The file goes in as "Input/TestInput.json", but the load takes the bare name "TestInput".
inline engine::InputActionAsset* LoadAsset(engine::Engine& engine, const std::string& name = "TestInput") {
    engine.Get<engine::ResourceDatabase>().AddVirtualFile("Input/" + name + ".json", kAsset);
    return engine::Resources::Load<engine::InputActionAsset>(name);
}

// Takes the window's key name, not the binding's control name: "Space" here reaches the binding
// "<Keyboard>/space".
inline void Key(engine::Engine& engine, const std::string& key, bool down) {
    engine.devices().Push({down ? engine::DeviceEventKind::KeyDown : engine::DeviceEventKind::KeyUp, 0, 0, key, 0});
}

// Button names are the device's short ones: "a" reaches "<Gamepad>/buttonSouth" and "dpup" is
// reported as "/Gamepad/dpad/up".
inline void Pad(engine::Engine& engine, const std::string& button, bool down) {
    engine.devices().Push(
        {down ? engine::DeviceEventKind::GamepadButtonDown : engine::DeviceEventKind::GamepadButtonUp, 0, 0, button, 0});
}

// A press and a release that both leave out the pointer carry the same id, 0.
inline void Touch(engine::Engine& engine, float x, float y, bool down, int pointer = 0) {
    engine.devices().Push({down ? engine::DeviceEventKind::PointerDown : engine::DeviceEventKind::PointerUp, x, y, {}, pointer});
}

}  // namespace inputtest

#pragma once
// InputActionAsset: the authored action maps of the game, a record under content/resources/
// ({"type": "InputActionAsset", "fields": {"maps": [...], "controlSchemes": [...]}}):
//
//   map     {"name": "UI", "id": "...", "actions": [action...]}
//   action  {"name": "Start", "id": "...", "type": "Button" | "Vector2", "bindings": [binding...]}
//   binding {"id": "...", "path": "<Keyboard>/escape", "interactions": "", "groups": "Keyboard&Mouse",
//            "name": "up", "isComposite": false, "isPartOfComposite": false}
//   scheme  {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": ["Gamepad"]}
//
// Maps, actions and bindings keep their authored order. An action is found by "Map/Action", by
// its unique id, or by its bare name (the first map that has it). A binding without an id
// cannot take an override; such bindings and repeated ids are logged when the asset loads.
//
// Binding overrides travel as JSON text:
//   {"bindings": [{"action": "Gameplay/Interact", "id": "<binding id>", "path": "<Keyboard>/f",
//                  "interactions": ""}]}
// Saving lists every binding that has an override. Loading first removes the existing overrides
// when asked; text that is empty (or blank) applies nothing; text that does not read as this
// form logs one engine-log line and applies nothing; an entry naming no binding of the asset,
// or with a field of the wrong kind, is logged and skipped while the others apply. Every change
// of overrides raises one BoundControlsChanged notice.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"

namespace engine {

class InputActionAsset final : public Record {
public:
    struct ActionData {
        std::string id;
        std::string name;
        InputActionType type = InputActionType::Button;
        std::vector<InputBinding> bindings;
        static void Describe(Fields<ActionData>& f) {
            f("id", &ActionData::id);
            f("name", &ActionData::name);
            f("type", &ActionData::type);
            f("bindings", &ActionData::bindings);
        }
    };
    struct MapData {
        std::string id;
        std::string name;
        std::vector<ActionData> actions;
        static void Describe(Fields<MapData>& f) {
            f("id", &MapData::id);
            f("name", &MapData::name);
            f("actions", &MapData::actions);
        }
    };

    static void Describe(Fields<InputActionAsset>& f) {
        f("maps", &InputActionAsset::mapData_);
        f("controlSchemes", &InputActionAsset::controlSchemes_);
    }
    void OnLoaded() override;

    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    const std::vector<InputControlScheme>& controlSchemes() const { return controlSchemes_; }
    const InputControlScheme* FindControlScheme(std::string_view name) const;

    /// By the map's name or unique id; none when absent.
    InputActionMap* FindActionMap(std::string_view nameOrId) const;
    /// By "Map/Action", the action's unique id or its bare name; none when absent.
    InputAction* FindAction(std::string_view nameOrId) const;
    InputAction* FindActionById(std::string_view id) const;

    void Enable();
    void Disable();

    void RemoveAllBindingOverrides();
    std::string SaveBindingOverridesAsJson() const;
    /// False (with a log line) when the text does not read as override JSON; true otherwise.
    bool LoadBindingOverridesFromJson(const std::string& json, bool removeExisting = true);

private:
    void BuildMaps();
    void CheckBindingIds() const;
    bool ClearOverridesQuietly();
    void NotifyBoundControlsChanged();
    InputAction* FindActionOfBinding(std::string_view bindingId, std::string_view actionHint) const;
    bool ApplyOverrideEntry(const Json& entry, std::size_t index);

    std::vector<MapData> mapData_;
    std::vector<InputControlScheme> controlSchemes_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace engine

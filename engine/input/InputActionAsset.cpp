/*
 * Turns the authored map data into live InputActionMap objects when the record loads, looks
 * actions up in them, and clears, saves and loads binding overrides. Lookups and override work
 * walk the built maps in authored order, so they find nothing before OnLoaded has run. When
 * overrides are loaded, each JSON entry is resolved to its owning action and set there without a
 * notice, and a single notice then covers the whole batch.
 */
#include "engine/input/InputActionAsset.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputActionChange.h"
#include "engine/input/InputSystem.h"

namespace engine {

CASEBOOK_REGISTER_RECORD(InputActionAsset)

namespace {

const char* const kOverridesLog = "input binding overrides: ";

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

// The maps must be built first, because the id check walks maps_ and not the raw data.
void InputActionAsset::OnLoaded() {
    BuildMaps();
    CheckBindingIds();
}

void InputActionAsset::BuildMaps() {
    // Destroys the maps and actions of an earlier build, so pointers handed out by the Find
    // methods do not survive a second call.
    maps_.clear();
    for (MapData& data : mapData_) {
        auto map = std::make_unique<InputActionMap>(*this, data.id, data.name);
        // The strings and bindings are moved out of the loaded data, so mapData_ no longer
        // describes the asset after this loop and is emptied below.
        for (ActionData& action : data.actions)
            map->AddAction(std::move(action.id), std::move(action.name), action.type, std::move(action.bindings));
        maps_.push_back(std::move(map));
    }
    mapData_.clear();
}

void InputActionAsset::CheckBindingIds() const {
    // One set spans all maps because overrides are resolved by binding id across the whole asset.
    // A repeated id is only reported, and the binding stays in place.
    std::set<std::string, std::less<>> seen;
    for (const auto& map : maps_)
        for (const auto& action : map->actions())
            for (const InputBinding& binding : action->bindings()) {
                const std::string where = "input actions '" + assetName() + "': " + map->name() + "/" + action->name();
                if (binding.id.empty()) Log::Warning(where + ": a binding has no id and cannot be overridden");
                else if (!seen.insert(binding.id).second) Log::Warning(where + ": binding id '" + binding.id + "' is used twice");
            }
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
    for (const InputControlScheme& scheme : controlSchemes_)
        if (scheme.name == name) return &scheme;
    return nullptr;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId) const {
    for (const auto& map : maps_)
        if (map->name() == nameOrId || map->id() == nameOrId) return map.get();
    return nullptr;
}

// A slash decides the form: "UI/Start" is split at the first slash and searched in that map alone,
// with no fallback when it fails. Without a slash, ids are tried across all maps before names, so
// a matching id in a later map wins over a matching name in an earlier one.
InputAction* InputActionAsset::FindAction(std::string_view nameOrId) const {
    if (const auto slash = nameOrId.find('/'); slash != std::string_view::npos) {
        const InputActionMap* map = FindActionMap(nameOrId.substr(0, slash));
        return map ? map->FindAction(nameOrId.substr(slash + 1)) : nullptr;
    }
    if (InputAction* byId = FindActionById(nameOrId)) return byId;
    for (const auto& map : maps_)
        if (InputAction* action = map->FindAction(nameOrId)) return action;
    return nullptr;
}

InputAction* InputActionAsset::FindActionById(std::string_view id) const {
    // An action authored without an id holds an empty string, which an empty query would otherwise
    // match.
    if (id.empty()) return nullptr;
    for (const auto& map : maps_)
        for (const auto& action : map->actions())
            if (action->id() == id) return action.get();
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& map : maps_) map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : maps_) map->Disable();
}

bool InputActionAsset::ClearOverridesQuietly() {
    bool any = false;
    // The call stands left of the || so that it runs for every action; with `any` first, the first
    // true would short-circuit and leave later overrides set.
    for (const auto& map : maps_)
        for (const auto& action : map->actions()) any = action->ClearOverridesQuietly() || any;
    return any;
}

void InputActionAsset::RemoveAllBindingOverrides() {
    ClearOverridesQuietly();
    NotifyBoundControlsChanged();
}

std::string InputActionAsset::SaveBindingOverridesAsJson() const {
    Json bindings = Json::array();
    for (const auto& map : maps_)
        for (const auto& action : map->actions())
            for (const InputBinding& binding : action->bindings()) {
                // Loading finds a binding by its id alone, so an override on a binding without one
                // could not be restored.
                if (!binding.HasOverride() || binding.id.empty()) continue;
                bindings.push_back({{"action", map->name() + "/" + action->name()},
                                    {"id", binding.id},
                                    {"path", binding.overridePath},
                                    {"interactions", binding.overrideInteractions}});
            }
    return Json{{"bindings", bindings}}.dump();
}

bool InputActionAsset::LoadBindingOverridesFromJson(const std::string& json, bool removeExisting) {
    // This happens before the text is examined, so malformed text still leaves the asset without
    // its former overrides, and the notice below is raised in that case too.
    if (removeExisting) ClearOverridesQuietly();
    bool read = true;
    if (!IsBlank(json)) {
        // The last argument turns parse exceptions off; bad syntax gives a discarded value, which
        // the test below catches.
        const Json parsed = Json::parse(json, nullptr, false);
        const auto bindings = parsed.is_object() ? parsed.find("bindings") : parsed.end();
        // The order matters: is_array is reached only once the iterator is known to point at an
        // element.
        if (parsed.is_discarded() || !parsed.is_object() || bindings == parsed.end() || !bindings->is_array()) {
            Log::Error(std::string(kOverridesLog) + "the text is not a list of binding overrides; none applied");
            read = false;
        } else {
            // The result of each entry is ignored, so the function still returns true when single
            // entries were skipped.
            for (std::size_t i = 0; i < bindings->size(); ++i) ApplyOverrideEntry((*bindings)[i], i);
        }
    }
    NotifyBoundControlsChanged();
    return read;
}

bool InputActionAsset::ApplyOverrideEntry(const Json& entry, std::size_t index) {
    const std::string where = std::string(kOverridesLog) + "entry " + std::to_string(index) + ": ";
    // Gives null for an absent key, which lets the checks below tell a missing field from one of
    // the wrong kind.
    const auto text = [&entry](const char* key) -> const Json* {
        const auto it = entry.find(key);
        return it == entry.end() ? nullptr : &*it;
    };
    if (!entry.is_object() || !text("id") || !text("id")->is_string()) {
        Log::Error(where + "needs a binding \"id\"; skipped");
        return false;
    }
    // These fields may be absent, but one that is present must be a string: "path": 5 rejects the
    // entry. Checking all of them before the binding is touched keeps a rejected entry from being
    // half applied.
    for (const char* key : {"action", "path", "interactions"})
        if (text(key) && !text(key)->is_string()) {
            Log::Error(where + "\"" + key + "\" must be text; skipped");
            return false;
        }
    const std::string id = text("id")->get<std::string>();
    const std::string hint = text("action") ? text("action")->get<std::string>() : std::string();
    InputAction* action = FindActionOfBinding(id, hint);
    if (!action) {
        Log::Error(where + "no binding with id '" + id + "'; skipped");
        return false;
    }
    // The index cannot be -1 here, since FindActionOfBinding returned this action for holding the
    // id. An absent path or interactions becomes empty text, which InputBinding treats as no
    // override for that part.
    action->SetBindingOverride(action->FindBindingIndexById(id), text("path") ? text("path")->get<std::string>() : "",
                               text("interactions") ? text("interactions")->get<std::string>() : "");
    return true;
}

InputAction* InputActionAsset::FindActionOfBinding(std::string_view bindingId, std::string_view actionHint) const {
    if (bindingId.empty()) return nullptr;
    // The hint is only a shortcut and counts only if that action really holds the binding. When an
    // action has been renamed since saving, the search below still finds it by id. With an id used
    // twice, the hint picks the action; otherwise the first in authored order wins.
    if (InputAction* hinted = FindAction(actionHint); hinted && hinted->FindBindingIndexById(bindingId) >= 0)
        return hinted;
    for (const auto& map : maps_)
        for (const auto& action : map->actions())
            if (action->FindBindingIndexById(bindingId) >= 0) return action.get();
    return nullptr;
}

void InputActionAsset::NotifyBoundControlsChanged() {
    InputActionChange change;
    change.kind = InputActionChangeKind::BoundControlsChanged;
    change.asset = this;
    InputSystem::Notify(change);
}

}  // namespace engine

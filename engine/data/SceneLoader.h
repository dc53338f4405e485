#pragma once
// SceneLoader: builds scenes from content/scenes/<name>.json, and object trees from templates.
//
// A scene file: {"objects": [object...]}. An object:
//   {"name": "Door", "tag": "InteractableObject", "layer": 0, "active": true,
//    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "DoorObject", "enabled": true, "fields": {...}}],
//    "children": [object...]}
// References to scene objects are paths of names from a scene root ("Canvas/Panel/Button"); in
// a template they are relative to the template's root ("" is the root itself). Every object is
// created first, then fields that name objects are resolved, then hooks run (Awake, OnEnable)
// parent before children. A bad object, component or field logs an error naming the file and
// where, and the rest of the scene loads.
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/data/Fields.h"

namespace engine {

class Scene;

class SceneLoader : public EngineSystem {
public:
    /// Makes this engine's scene loads read scene files (and registered scenes) through its
    /// SceneLoader. An engine knows no scene until something installs a source.
    static void InstallInto(Engine& engine);
    /// Fills `scene` from its file; false when no such scene exists.
    bool Build(Scene& scene, const std::string& name);
    /// A scene given as JSON text instead of a file (tests build their fixtures this way).
    void RegisterScene(const std::string& name, std::string json);

    /// Creates an object tree from its JSON under `parent` (or at the root of `scene`), with hooks
    /// suppressed; the caller resolves `context`'s references and then runs activation.
    static GameObject* BuildObject(const Json& object, GameObject* parent, Scene& scene, LoadContext& context,
                                   const std::string& where);

private:
    static void BuildComponent(GameObject& object, const Json& component, LoadContext& context,
                               const std::string& where);
    std::map<std::string, std::string> registered_;
};

/// An authored object tree to copy at run time: a record {"type": "Template", "fields": {"object": {...}}}.
class Template final : public Record {
public:
    Json object;
    static void Describe(Fields<Template>& f) { f("object", &Template::object); }
};

/// Copies a template under `parent` (at the root of the active scene when none), renamed when a
/// name is given. Hooks run at once, as for any object created during play.
GameObject* Instantiate(const Template& source, GameObject* parent, const std::string& name = "");

}  // namespace engine

/*
 * Builds GameObject trees from JSON, for whole scenes and for copies of templates. Build parses a
 * scene's text and passes each top-level object to BuildObject, which creates it, adds its
 * components and recurses into its children. Instantiate sends a template's object down the same
 * path under a parent or as a root. Object references met on the way are only queued in the
 * LoadContext, so both callers must run RunDeferred once the tree stands. Bad input is logged with
 * its place in the file, and building goes on with the rest.
 */
#include "engine/data/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/TextFile.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

CASEBOOK_REGISTER_RECORD(Template)

namespace {

// The keys BuildObject understands. A key it learns to read must be added here too, or it will be
// logged as unknown.
const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale", "components",
                                   "children"};

bool IsObjectKey(const std::string& key) {
    for (const char* k : kObjectKeys)
        if (key == k) return true;
    return false;
}

// A missing key leaves value as the caller set it, which is how defaults work. Callers pass locals
// that are gone before RunDeferred, so use this only for types read at once, not for object
// pointers or Refs, whose fixups keep the address.
template <class T>
void ReadObjectField(const Json& object, const char* key, T& value, LoadContext& context, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return;
    std::string why;
    if (!ReadValue(value, *it, context, why)) context.Error(where, std::string("'") + key + "': " + why);
}

}  // namespace

void SceneLoader::InstallInto(Engine& engine) {
    // The lambda holds the engine by reference, so the engine must outlive the scene source. The
    // loader is fetched at each call.
    engine.world().SetSceneSource(
        [&engine](Scene& scene, const std::string& name) { return engine.Get<SceneLoader>().Build(scene, name); });
}

// Registering a name again replaces its text. Build prefers registered text to a file of the same
// name.
void SceneLoader::RegisterScene(const std::string& name, std::string json) { registered_[name] = std::move(json); }

bool SceneLoader::Build(Scene& scene, const std::string& name) {
    std::optional<std::string> text;
    std::string file = "scenes/" + name + ".json";
    if (auto it = registered_.find(name); it != registered_.end()) {
        text = it->second;
        file = "scene " + name;
    } else {
        text = TextFile::Read(Engine::Current().contentRoot() / "scenes" / (name + ".json"));
    }
    // False means that no such scene was found. Once there is text, the result is true even if it
    // holds errors.
    if (!text) return false;

    LoadContext context(file);
    context.SetScene(&scene);
    Json json;
    try {
        json = Json::parse(*text);
    } catch (const std::exception& e) {
        context.Error("json", e.what());
        return true;  // the scene exists but is empty: the game goes on
    }
    const auto objects = json.find("objects");
    if (!json.is_object() || objects == json.end() || !objects->is_array()) {
        context.Error("objects", "a scene file needs a list of \"objects\"");
        return true;
    }
    for (std::size_t i = 0; i < objects->size(); ++i)
        BuildObject((*objects)[i], nullptr, scene, context, "objects[" + std::to_string(i) + "]");
    // Run after the last object is built, so an object may refer to one that comes later in the
    // list.
    context.RunDeferred();
    return true;
}

GameObject* SceneLoader::BuildObject(const Json& object, GameObject* parent, Scene& scene, LoadContext& context,
                                     const std::string& where) {
    if (!object.is_object()) {
        context.Error(where, "an object must be a JSON object");
        return nullptr;
    }
    // The name is read first so that later errors can carry it. Places nest as the tree is walked,
    // for example "objects[0] 'Hall' children[1] 'Door' components[0]".
    std::string name = "GameObject";
    ReadObjectField(object, "name", name, context, where);
    const std::string here = where + " '" + name + "'";
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!IsObjectKey(it.key())) context.Error(here, "unknown key '" + it.key() + "'");

    GameObject* created = parent ? GameObject::Create(name, parent) : GameObject::CreateInScene(name, scene);
    // Starts from the tag the new object already has, so setTag below changes nothing when the key
    // is absent.
    std::string tag = created->tag();
    int layer = 0;
    bool active = true;
    glm::vec3 position(0.0f), scale(1.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    ReadObjectField(object, "tag", tag, context, here);
    ReadObjectField(object, "layer", layer, context, here);
    ReadObjectField(object, "active", active, context, here);
    ReadObjectField(object, "position", position, context, here);
    ReadObjectField(object, "rotation", rotation, context, here);
    ReadObjectField(object, "scale", scale, context, here);
    created->setTag(tag);
    created->setLayer(layer);
    // Done before components are added, so they join an object that is already inactive.
    if (!active) created->SetActive(false);

    if (auto components = object.find("components"); components != object.end()) {
        if (!components->is_array()) context.Error(here, "'components' must be a list");
        else
            for (std::size_t i = 0; i < components->size(); ++i)
                BuildComponent(*created, (*components)[i], context, here + " components[" + std::to_string(i) + "]");
    }
    // After the components, so that a RectTransform replacing the Transform gets these values.
    created->transform()->setLocalPosition(position);
    // transform() is asked for again at each call, after the components are in, rather than held
    // from before they could replace it.
    created->transform()->setLocalRotation(rotation);
    created->transform()->setLocalScale(scale);

    if (auto children = object.find("children"); children != object.end()) {
        if (!children->is_array()) context.Error(here, "'children' must be a list");
        else
            for (std::size_t i = 0; i < children->size(); ++i)
                BuildObject((*children)[i], created, scene, context, here + " children[" + std::to_string(i) + "]");
    }
    return created;
}

void SceneLoader::BuildComponent(GameObject& object, const Json& component, LoadContext& context,
                                 const std::string& where) {
    if (!component.is_object()) {
        context.Error(where, "a component must be a JSON object");
        return;
    }
    const auto type = component.find("type");
    if (type == component.end() || !type->is_string()) {
        context.Error(where, "a component needs a \"type\"");
        return;
    }
    const TypeRegistry::ComponentType* componentType = TypeRegistry::Instance().FindComponent(type->get<std::string>());
    if (!componentType) {
        context.Error(where, "unknown component type '" + type->get<std::string>() + "'");
        return;
    }
    for (auto it = component.begin(); it != component.end(); ++it)
        if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields")
            context.Error(where, "unknown key '" + it.key() + "'");

    Component* added = object.AddComponent(componentType->create());
    // Fields are applied before "enabled", so a behaviour has its authored values by the time it
    // is switched on or off.
    if (auto fields = component.find("fields"); fields != component.end())
        componentType->apply(*added, *fields, context, where + " " + componentType->name);
    if (auto enabled = component.find("enabled"); enabled != component.end()) {
        // Null for a component that is not a Behaviour: its "enabled" is still checked for type
        // but has no effect.
        auto* behaviour = dynamic_cast<Behaviour*>(added);
        if (!enabled->is_boolean()) context.Error(where, "'enabled' must be true or false");
        else if (behaviour) behaviour->setEnabled(enabled->get<bool>());
    }
}

GameObject* Instantiate(const Template& source, GameObject* parent, const std::string& name) {
    World& world = Engine::Current().world();
    // The copy goes into the parent's scene, or the active scene without a parent. If that gives
    // none, a new scene is created to hold it.
    Scene* scene = parent ? parent->scene() : world.activeScene();
    if (!scene) scene = &world.CreateScene("Untitled");
    LoadContext context("template " + source.assetName());
    // Suppression covers both building and RunDeferred, so it ends only when references inside the
    // copy are resolved. It must be lifted on the failure path too, which is why that call stands
    // outside the if.
    world.SuppressHooks(true);
    GameObject* root = SceneLoader::BuildObject(source.object, parent, *scene, context, "object");
    if (root) {
        if (!name.empty()) root->setName(name);
        // Paths in a template start below its root: "." or an empty path is the root itself, and
        // "Door/Handle" is looked up under it. Renaming the root therefore breaks no path. It must
        // be set before RunDeferred, as this context has no scene to search.
        context.SetTemplateRoot(root);
        context.RunDeferred();
    }
    world.SuppressHooks(false);
    // Activation is refreshed after suppression ends and for this tree alone. The root is null
    // when the template's object is not a JSON object.
    if (root) world.RefreshActivation(*root);
    return root;
}

}  // namespace engine

/*
 * Builds and rearranges the tree of game objects and answers searches over it. Each object is
 * owned by one list, its parent's children or its scene's roots, and a move takes the owning
 * pointer out of one list and puts it in another. Changes to the tree or to the component lists
 * finish by telling the current engine's world that the structure changed. Where activity may be
 * affected, the world is then asked to bring it up to date, so an engine must be current for these
 * calls.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

World& TheWorld() { return Engine::Current().world(); }

Scene& SceneForNewRoot() {
    World& world = TheWorld();
    if (Scene* active = world.activeScene()) return *active;
    return world.CreateScene("Untitled");
}

}  // namespace

// The Transform goes straight into slot 0 rather than through AddComponent; ReplaceTransform
// relies on finding it there.
GameObject::GameObject(std::string name, Scene* scene) : scene_(scene) {
    setName(std::move(name));
    auto transform = std::make_unique<Transform>();
    transform->owner_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

// Left to the language, members would go in reverse order of declaration, components_ before
// children_, so both lists are emptied by hand.
GameObject::~GameObject() {
    // Children first, so that every component outlives the objects below it.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Scene& scene = parent ? *parent->scene_ : SceneForNewRoot();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), &scene));
    GameObject* created = object.get();
    created->parent_ = parent;
    (parent ? parent->children_ : scene.roots_).push_back(std::move(object));
    // A new object's own switch is on, so its state in the hierarchy is simply its parent's: under
    // an inactive parent it starts inactive.
    created->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    TheWorld().MarkStructureChanged();
    return created;
}

GameObject* GameObject::CreateInScene(std::string name, Scene& scene) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), &scene));
    GameObject* created = object.get();
    scene.roots_.push_back(std::move(object));
    TheWorld().MarkStructureChanged();
    return created;
}

// Writes only the object's own switch; activeInHierarchy_ is left to the world's refresh, which
// needs the new value in place first.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World& world = TheWorld();
    world.MarkActivityChanged();
    world.RefreshActivation(*this);
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

// The list that owns this object. It follows parent_ and scene_ as they are now, so changing
// either before Detach would search the wrong list.
std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

int GameObject::siblingIndex() const {
    const auto& list = siblings();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

int GameObject::siblingCount() const { return static_cast<int>(siblings().size()); }

// The index is the final position: in A B C D, moving A to 2 leaves B C D after the erase, then
// gives B C A D. Out-of-range values are clamped to the ends.
void GameObject::SetSiblingIndex(int index) {
    auto& list = siblings();
    const int from = siblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    auto owned = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
    TheWorld().MarkStructureChanged();
}

// Hands ownership to the caller, who must put the object in another list or it is destroyed. The
// object must be in its siblings list; parent_ and scene_ are left unchanged.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = siblings();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // The walk starts at the new parent itself, so an object can't become its own parent either. A
    // cycle would leave the objects owning each other, cut off from the scene.
    for (const GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("cannot make '" + name() + "' a child of its own descendant '" + newParent->name() + "'");
            return;
        }
    }
    // The world pose is read while the old parent still applies.
    const glm::vec3 position = transform_->position();
    const glm::quat rotation = transform_->rotation();
    const glm::vec3 scale = transform_->lossyScale();

    std::unique_ptr<GameObject> owned = Detach();
    parent_ = newParent;
    // Without a new parent the object becomes a root of the scene it is already in.
    SetSceneRecursive(newParent ? newParent->scene_ : scene_);
    siblings().push_back(std::move(owned));

    if (worldPositionStays) {
        transform_->setPosition(position);
        transform_->setRotation(rotation);
        const glm::vec3 parentScale = newParent ? newParent->transform_->lossyScale() : glm::vec3(1.0f);
        // Divides by the parent's scale and restores its sign: world scale 2 under a parent of -4
        // gives 2 / 4 * -1 = -0.5. The floor of 1e-6 avoids division by zero; a parent scale of 0
        // yields 0, as its sign is 0.
        transform_->setLocalScale(scale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale));
    }
    World& world = TheWorld();
    world.MarkStructureChanged();
    world.RefreshActivation(*this);
}

// For "arm/hand", looks for "arm" among the children, then "hand" among that one's. An empty path
// gives the object itself, and a missing step ends the walk with none.
GameObject* GameObject::FindChild(std::string_view path) {
    GameObject* current = this;
    while (current && !path.empty()) {
        const std::size_t slash = path.find('/');
        current = current->ChildNamed(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

const GameObject* GameObject::FindChild(std::string_view path) const {
    // The same walk; a const object hands out its descendants as const.
    return const_cast<GameObject*>(this)->FindChild(path);
}

GameObject* GameObject::ChildNamed(std::string_view name) {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name() : name();
}

// A Transform replaces the existing one instead of being appended, which keeps a single Transform
// per object. Ownership is released only once the cast has succeeded.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (auto* transform = dynamic_cast<Transform*>(component.get())) {
        component.release();
        return ReplaceTransform(std::unique_ptr<Transform>(transform));
    }
    return AttachComponent(std::move(component));
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* added = component.get();
    added->owner_ = this;
    components_.push_back(std::move(component));
    World& world = TheWorld();
    world.MarkStructureChanged();
    // Comes last, so the behaviour already has its owner and its place in the list when the world
    // takes it up.
    if (auto* behaviour = added->As<Behaviour>()) world.SyncBehaviour(*behaviour);
    return added;
}

Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    transform->owner_ = this;
    // The local values must be copied before slot 0 is overwritten, because that assignment
    // destroys the old Transform. Pointers to the old one are invalid afterwards.
    transform->CopyLocalFrom(*transform_);
    transform_ = transform.get();
    components_[0] = std::move(transform);
    TheWorld().MarkStructureChanged();
    return transform_;
}

void GameObject::ForEachLoaded(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    TheWorld().ForEachObject(includeInactive, visit);
}

namespace {
// A plain name matches an object at any depth. With a slash, as in "Room/Door", the first part
// must name a root and the rest is followed down from it; if that fails, the search goes on to the
// next root called "Room".
GameObject* FindByName(std::string_view name, bool includeInactive) {
    GameObject* found = nullptr;
    const std::size_t slash = name.find('/');
    const std::string_view rootName = name.substr(0, slash);
    Engine::Current().world().ForEachObject(includeInactive, [&](GameObject& o) {
        if (slash == std::string_view::npos) {
            if (o.name() != name) return true;
            found = &o;
            return false;
        }
        if (o.parent() || o.name() != rootName) return true;
        found = o.FindChild(name.substr(slash + 1));
        // FindChild ignores activity, so an inactive match is dropped here and the search
        // continues.
        if (found && !includeInactive && !found->activeInHierarchy()) found = nullptr;
        return found == nullptr;
    });
    return found;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) { return FindByName(name, false); }
GameObject* GameObject::FindIncludingInactive(std::string_view name) { return FindByName(name, true); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachLoaded(false, [&](GameObject& o) {
        if (!o.CompareTag(tag)) return true;
        found = &o;
        return false;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    ForEachLoaded(false, [&](GameObject& o) {
        if (o.CompareTag(tag)) found.push_back(&o);
        return true;
    });
    return found;
}

void GameObject::Destroy(Object* object) {
    if (object) TheWorld().QueueDestroy(*object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->parent_) {
        Log::Warning("DontDestroyOnLoad only works on root objects: '" + object->name() + "' has a parent");
        return;
    }
    World& world = TheWorld();
    // A repeated call changes nothing, not even the order of the roots.
    if (object->scene_ == &world.keepAlive()) return;
    // Detach comes before the scene change because it finds the old roots through scene_. A root
    // stays a root, so activity needs no refresh.
    std::unique_ptr<GameObject> owned = object->Detach();
    object->SetSceneRecursive(&world.keepAlive());
    world.keepAlive().roots_.push_back(std::move(owned));
    world.MarkStructureChanged();
}

}  // namespace engine

#pragma once
// GameObject: a named node of a scene with a tag, a layer, an active switch, a parent, children in
// sibling order and components (the first is always its Transform).
//
// Activation runs hooks at once, parent before children, components in order; deactivation
// runs OnDisable in the same order. Destroy marks the object and removes it at the end of the
// frame (frame step 11), running OnDisable and OnDestroy then; Refs read as none afterwards.
// Find* look through every loaded scene, the keep-alive scene first, then in load order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    /// Creates an active object under `parent`, or at the root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    /// Creates an object at the root of a given scene.
    static GameObject* CreateInScene(std::string name, Scene& scene);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    /// Index among the siblings (the scene's roots for a root object).
    int siblingIndex() const;
    int siblingCount() const;
    void SetSiblingIndex(int index);
    /// The descendant at a '/'-separated path of names (first match at each step), or none.
    GameObject* FindChild(std::string_view path);
    const GameObject* FindChild(std::string_view path) const;
    /// The path of names from the scene root, separated by '/'.
    std::string path() const;

    template <class T>
    T* AddComponent() {
        if constexpr (std::is_base_of_v<Transform, T>) {
            return static_cast<T*>(ReplaceTransform(std::make_unique<T>()));
        } else {
            auto component = std::make_unique<T>();
            if constexpr (std::is_base_of_v<Behaviour, T>) component->template TakeFrameHooksOf<T>();
            return static_cast<T*>(AttachComponent(std::move(component)));
        }
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* typed = c->template As<T>()) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* typed = c->template As<T>()) found.push_back(typed);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& c : children_)
            if (T* found = c->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    static GameObject* Find(std::string_view name);
    static GameObject* FindIncludingInactive(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    /// Destroys a game object (with its children) or a single component at the end of the frame.
    static void Destroy(Object* object);
    /// Moves a root object into the keep-alive scene, which single scene loads leave alone.
    static void DontDestroyOnLoad(GameObject* object);

private:
    GameObject* ChildNamed(std::string_view name);
    friend class World;
    friend class Scene;
    GameObject(std::string name, Scene* scene);

    Component* AttachComponent(std::unique_ptr<Component> component);
    Transform* ReplaceTransform(std::unique_ptr<Transform> transform);
    std::vector<std::unique_ptr<GameObject>>& siblings() const;
    std::unique_ptr<GameObject> Detach();
    void SetSceneRecursive(Scene* scene);
    static void ForEachLoaded(bool includeInactive, const std::function<bool(GameObject&)>& visit);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* typed = c->template As<T>()) found.push_back(typed);
        for (const auto& c : children_) c->CollectInChildren(found, includeInactive);
    }

    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    T* result = nullptr;
    ForEachLoaded(includeInactive, [&](GameObject& o) {
        for (const auto& c : o.components_)
            if (auto* typed = c->template As<T>()) {
                result = typed;
                return false;
            }
        return true;
    });
    return result;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> result;
    ForEachLoaded(includeInactive, [&](GameObject& o) {
        for (const auto& c : o.components_)
            if (auto* typed = c->template As<T>()) result.push_back(typed);
        return true;
    });
    return result;
}

// Component's lookups, defined here where GameObject is complete.
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace engine

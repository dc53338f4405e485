#pragma once
// Component: something attached to a GameObject. Behaviour: a component with an enabled switch
// and the engine's hooks.
//
// Hooks and the frame step they run in:
//   Awake      at once, the first time the object is active in the hierarchy
//   OnEnable   at once, each time the component becomes active and enabled
//   Start      frame step 4, once, before the first Update, while active and enabled
//   Update     frame step 5; LateUpdate frame step 8 (active and enabled components only)
//   OnDisable  at once, when the component stops being active and enabled (also before removal)
//   OnDestroy  when the object is removed
// A hook that throws is caught and logged with the object's name; the frame goes on.
// Routines started by a behaviour stop when it is disabled or destroyed. Update and LateUpdate
// run between OnEnable and OnDisable, and only on a behaviour whose class has its own: a class
// made through AddComponent<T> or the type registry is looked at when it is compiled, any other
// is assumed to have both.
//
// Kinds: the engine's own component families that its frame passes look for (the lifecycle, the
// UI pass) carry a kind bit, stamped by the family's constructor on every component of it. As<T>()
// and GameObject::GetComponent<T>() find a family by that bit instead of a cast through the type
// information. A family class names itself as its KindFamily, so a subclass (an Image is a
// Graphic) is never mistaken for its family: asking for the subclass casts.
#include <concepts>
#include <cstddef>
#include <new>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

enum class ComponentKind : std::uint8_t { Transform, RectTransform, Behaviour, Canvas, CanvasGroup, Mask, Graphic };

/// A class that is a component family of its own (it declares kKind and itself as KindFamily).
template <class T>
concept ComponentFamily = requires {
    { T::kKind } -> std::convertible_to<ComponentKind>;
    typename T::KindFamily;
} && std::is_same_v<typename T::KindFamily, T>;

class Component : public Object {
public:
    // Components live in ComponentStorage, side by side with the others of their size.
    static void* operator new(std::size_t size);
    static void operator delete(void* place, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* place, std::align_val_t alignment) noexcept { ::operator delete(place, alignment); }

    bool Is(ComponentKind kind) const { return (kinds_ >> static_cast<unsigned>(kind)) & 1u; }
    /// This component as a T, or none.
    template <class T>
    T* As() {
        if constexpr (ComponentFamily<T>) return Is(T::kKind) ? static_cast<T*>(this) : nullptr;
        else return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* As() const {
        if constexpr (ComponentFamily<T>) return Is(T::kKind) ? static_cast<const T*>(this) : nullptr;
        else return dynamic_cast<const T*>(this);
    }

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;

    const std::string& name() const override;
    void setName(std::string name) override;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    void AddKind(ComponentKind kind) { kinds_ |= 1u << static_cast<unsigned>(kind); }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    std::uint32_t kinds_ = 0;
};

class Behaviour : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Behaviour;
    using KindFamily = Behaviour;
    Behaviour() { AddKind(kKind); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Runs the routine at once up to its first wait. Returns 0 (and runs nothing) when the
    /// behaviour is not active and enabled.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    /// Whether class T (or a class between it and Behaviour) has its own Update / LateUpdate.
    template <class T>
    static constexpr bool HasOwnUpdate() {
        if constexpr (requires { &T::Update; }) return !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
        else return true;
    }
    template <class T>
    static constexpr bool HasOwnLateUpdate() {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
        else return true;
    }
    /// Called by whoever makes a component of a known class T, before it is attached.
    template <class T>
    void TakeFrameHooksOf() {
        hasUpdate_ = HasOwnUpdate<T>();
        hasLateUpdate_ = HasOwnLateUpdate<T>();
    }

private:
    friend class World;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableHookRan_ = false;
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

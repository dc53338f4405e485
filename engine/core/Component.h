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
// Routines started by a behaviour stop when it is disabled or destroyed.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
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

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

class Behaviour : public Component {
public:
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

private:
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableHookRan_ = false;
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

#pragma once
// World: the engine's loaded scenes and the lifecycle of their objects. Internal to the engine;
// game code uses GameObject, Behaviour and SceneManager.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scene;

/// Builds a named scene's objects into an empty scene; returns false when there is no such scene.
using SceneBuilder = std::function<bool(Scene& scene)>;

class World {
public:
    World();
    ~World();

    // Scenes.
    Scene& keepAlive() { return *keepAlive_; }
    Scene* activeScene() const { return active_; }
    bool SetActive(Scene* scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene* FindScene(std::string_view name) const;
    /// Creates an empty loaded scene at once (for objects built in code, and tests).
    Scene& CreateScene(const std::string& name);
    std::shared_ptr<AsyncOperation> RequestLoad(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> RequestUnload(const std::string& name);
    /// Frame start: carries out the first pending scene request.
    void ProcessSceneRequests();
    void SetSceneSource(std::function<bool(Scene&, const std::string&)> source) { sceneSource_ = std::move(source); }
    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;

    // Visiting objects: keep-alive scene first, then scenes in load order, pre-order.
    void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

    // Lifecycle.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RemoveDestroyed();
    void QueueDestroy(Object& object);
    void MarkStructureChanged() {
        structureChanged_ = true;
        ++hierarchySerial_;
    }
    void MarkActivityChanged() { ++hierarchySerial_; }
    /// Counts the changes of the hierarchy (objects and components added, removed, moved or
    /// reordered; scenes loaded and unloaded) and of activity (SetActive, enabled), so that a pass
    /// that keeps lists of objects knows when to build them again.
    std::uint64_t hierarchySerial() const { return hierarchySerial_; }
    /// While suppressed, new objects and components wait for RefreshActivation to run their hooks.
    void SuppressHooks(bool suppress) { suppressHooks_ += suppress ? 1 : -1; }
    bool hooksSuppressed() const { return suppressHooks_ > 0; }

    /// Recomputes activeInHierarchy below `object` and runs Awake, OnEnable and OnDisable as needed.
    void RefreshActivation(GameObject& object);
    /// Runs whichever of Awake, OnEnable and OnDisable the behaviour now owes.
    void SyncBehaviour(Behaviour& behaviour);
    void DestroyImmediate(GameObject& object);
    void UnloadAll();

    static void CallHook(Behaviour& behaviour, const char* hookName, void (Behaviour::*hook)());

private:
    void RebuildBehaviourLists();
    void CollectBehaviours(GameObject& object);
    /// Calls the hook on each behaviour of the list that has started and is between its OnEnable
    /// and OnDisable.
    static void RunHook(const std::vector<Behaviour*>& list, const char* hookName, void (Behaviour::*hook)());
    void RefreshRecursive(GameObject& object, bool parentActive);
    void EnableBehaviour(Behaviour& behaviour);
    void DisableBehaviour(Behaviour& behaviour);
    void RunDestroyHooks(GameObject& object);
    void UnloadScene(Scene& scene);
    void LoadScene(const std::string& name, LoadSceneMode mode, AsyncOperation& operation);

    struct SceneRequest {
        std::string name;
        LoadSceneMode mode;
        bool unload;
        std::shared_ptr<AsyncOperation> operation;
    };

    std::unique_ptr<Scene> keepAlive_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    std::deque<SceneRequest> requests_;
    std::function<bool(Scene&, const std::string&)> sceneSource_;

    // The behaviours with their own Update and LateUpdate, in scene load order then object order.
    std::vector<Behaviour*> updaters_;
    std::vector<Behaviour*> lateUpdaters_;
    bool structureChanged_ = true;
    std::uint64_t hierarchySerial_ = 0;
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    int suppressHooks_ = 0;
};

}  // namespace engine

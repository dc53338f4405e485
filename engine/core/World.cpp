/*
 * Runs the life of scenes and their objects, from queued loading through activation, Start and the
 * per-frame hooks to destruction. Flags on each behaviour record which hooks have run, and
 * SyncBehaviour compares them with the wanted state to decide what is owed. Structural changes
 * only set a flag, and the update lists are rebuilt before their next use. Destruction has two
 * stages: QueueDestroy marks objects at once, and RemoveDestroyed later runs their last hooks and
 * frees them.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FatalError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Copies the pointers so that hooks may add or remove items while a caller loops. The items
// themselves must stay alive for the length of that loop.
template <class T>
std::vector<T*> RawPointers(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<T*> raw;
    raw.reserve(owned.size());
    for (const auto& item : owned) raw.push_back(item.get());
    return raw;
}

// Runs ahead of the destroy hooks, so the first OnDisable already sees its whole subtree as being
// destroyed.
void MarkSubtreeDestroying(GameObject& object, const std::function<void(Object&)>& mark) {
    mark(object);
    for (Component* c : RawPointers(object.components())) mark(*c);
    for (int i = 0; i < object.childCount(); ++i) MarkSubtreeDestroying(*object.child(i), mark);
}

}  // namespace

World::World() : keepAlive_(std::make_unique<Scene>("DontDestroyOnLoad")) { keepAlive_->loaded_ = true; }

World::~World() { UnloadAll(); }

void World::UnloadAll() {
    // Pending requests are dropped: their operations stay unfinished and never raise completed.
    requests_.clear();
    while (!scenes_.empty()) UnloadScene(*scenes_.back());
    // The keep-alive scene goes last, as at application quit.
    for (GameObject* root : keepAlive_->GetRootGameObjects()) {
        MarkSubtreeDestroying(*root, [](Object& o) { o.markDestroying(); });
        RunDestroyHooks(*root);
    }
    // Roots are freed only after the hooks of all of them have run, so one root's OnDestroy can
    // still reach another root.
    keepAlive_->roots_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    startQueue_.clear();
    destroyQueue_.clear();
}

void World::CallHook(Behaviour& behaviour, const char* hookName, void (Behaviour::*hook)()) {
    try {
        (behaviour.*hook)();
    } catch (const FatalError&) {
        // A FatalError must escape to the caller; other exceptions are logged so that one failing
        // hook does not stop the rest.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string(hookName) + " of '" + behaviour.name() + "' threw: " + e.what());
    } catch (...) {
        Log::Error(std::string(hookName) + " of '" + behaviour.name() + "' threw an unknown exception");
    }
}

// ---- scenes ----

bool World::SetActive(Scene* scene) {
    // The keep-alive scene counts as loaded but can never be the active one.
    if (!scene || !scene->IsLoaded() || scene == keepAlive_.get()) return false;
    active_ = scene;
    return true;
}

// With duplicate names the earliest loaded scene wins; the keep-alive scene is not searched.
Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_)
        if (scene->name() == name) return scene.get();
    return nullptr;
}

// Unlike LoadScene, this does not raise sceneLoaded.
Scene& World::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name));
    Scene& scene = *scenes_.back();
    scene.loaded_ = true;
    if (!active_) active_ = &scene;
    MarkStructureChanged();
    return scene;
}

std::shared_ptr<AsyncOperation> World::RequestLoad(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    requests_.push_back({name, mode, false, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> World::RequestUnload(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    // The mode is filler here, since ProcessSceneRequests does not read it for an unload.
    requests_.push_back({name, LoadSceneMode::Additive, true, operation});
    return operation;
}

void World::ProcessSceneRequests() {
    if (requests_.empty()) return;
    // The request leaves the queue before any work starts, so a hook that asks for another load
    // simply appends to the queue for a later call. The local request also keeps the operation
    // alive if the caller has dropped it.
    SceneRequest request = std::move(requests_.front());
    requests_.pop_front();
    AsyncOperation& operation = *request.operation;
    if (request.unload) {
        Scene* scene = FindScene(request.name);
        if (scene) {
            UnloadScene(*scene);
        } else {
            Log::Error("cannot unload scene '" + request.name + "': it is not loaded");
            operation.failed_ = true;
        }
    } else {
        LoadScene(request.name, request.mode, operation);
    }
    // Set before the event, on failure as well, so handlers see IsDone as true.
    operation.done_ = true;
    operation.completed.Invoke(operation);
}

void World::LoadScene(const std::string& name, LoadSceneMode mode, AsyncOperation& operation) {
    // The old scenes go before the new one is built, so a failed Single load leaves only the
    // keep-alive scene.
    if (mode == LoadSceneMode::Single)
        while (!scenes_.empty()) UnloadScene(*scenes_.back());

    scenes_.push_back(std::make_unique<Scene>(name));
    Scene& scene = *scenes_.back();
    // Holds back Awake and OnEnable until the whole scene is built, so hooks do not meet a
    // half-built hierarchy.
    SuppressHooks(true);
    const bool built = sceneSource_ && sceneSource_(scene, name);
    SuppressHooks(false);
    if (!built) {
        Log::Error("scene not found: " + name);
        scenes_.pop_back();
        operation.failed_ = true;
        return;
    }
    scene.loaded_ = true;
    // The scene becomes active before its hooks run, so an Awake that asks for the active scene
    // gets this one.
    if (mode == LoadSceneMode::Single || !active_) active_ = &scene;
    MarkStructureChanged();
    for (GameObject* root : scene.GetRootGameObjects()) RefreshActivation(*root);
    sceneLoaded.Invoke(&scene, mode);
}

void World::UnloadScene(Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) {
        MarkSubtreeDestroying(*root, [](Object& o) { o.markDestroying(); });
        RunDestroyHooks(*root);
    }
    scene.loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    // Ownership moves to a local so that sceneUnloaded handlers receive a live Scene that is no
    // longer listed; it is freed on return.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    // Falls back to the earliest loaded scene: with A, B and C loaded, unloading an active C makes
    // A active.
    if (active_ == &scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    MarkStructureChanged();
    sceneUnloaded.Invoke(owned.get());
}

void World::ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    std::function<bool(GameObject&)> walk = [&](GameObject& object) {
        // Returning true skips this subtree but continues the walk; false, from the visitor, ends
        // it entirely. An inactive object can be skipped whole because its descendants are
        // inactive too.
        if (object.IsDestroying()) return true;
        if (!includeInactive && !object.activeInHierarchy()) return true;
        if (!visit(object)) return false;
        for (int i = 0; i < object.childCount(); ++i)
            if (!walk(*object.child(i))) return false;
        return true;
    };
    for (GameObject* root : keepAlive_->GetRootGameObjects())
        if (!walk(*root)) return;
    for (const auto& scene : scenes_)
        for (GameObject* root : scene->GetRootGameObjects())
            if (!walk(*root)) return;
}

// ---- activation ----

void World::RefreshActivation(GameObject& object) {
    const bool parentActive = object.parent() ? object.parent()->activeInHierarchy() : true;
    RefreshRecursive(object, parentActive);
}

void World::RefreshRecursive(GameObject& object, bool parentActive) {
    // Updated even while hooks are suppressed, so the flag is right when they run later.
    object.activeInHierarchy_ = object.activeSelf_ && parentActive;
    if (!hooksSuppressed() && !object.IsDestroying()) {
        // Each component gets its Awake and OnEnable together, so the first one's OnEnable comes
        // before the second one's Awake.
        for (Component* component : RawPointers(object.components_)) {
            if (auto* behaviour = component->As<Behaviour>()) SyncBehaviour(*behaviour);
            if (object.IsDestroying()) break;
        }
    }
    for (GameObject* child : RawPointers(object.children_)) RefreshRecursive(*child, object.activeInHierarchy_);
}

void World::SyncBehaviour(Behaviour& behaviour) {
    if (hooksSuppressed() || behaviour.IsDestroying()) return;
    GameObject& object = *behaviour.gameObject();
    if (object.activeInHierarchy_ && !behaviour.awoken_) {
        // Set before the call so that a nested sync from inside Awake does not run it again. A
        // disabled behaviour on an active object still gets its Awake.
        behaviour.awoken_ = true;
        CallHook(behaviour, "Awake", &Behaviour::Awake);
        if (behaviour.IsDestroying()) return;
    }
    // Worked out after Awake, so a behaviour that disables itself there gets no OnEnable.
    const bool shouldBeEnabled = object.activeInHierarchy_ && behaviour.enabled_;
    if (shouldBeEnabled && !behaviour.enableHookRan_) EnableBehaviour(behaviour);
    else if (!shouldBeEnabled && behaviour.enableHookRan_) DisableBehaviour(behaviour);
}

void World::EnableBehaviour(Behaviour& behaviour) {
    behaviour.enableHookRan_ = true;
    // A behaviour disabled before its Start keeps its queue entry, and startQueued_ prevents a
    // second one when it is enabled again.
    if (!behaviour.started_ && !behaviour.startQueued_) {
        behaviour.startQueued_ = true;
        startQueue_.emplace_back(&behaviour);
    }
    CallHook(behaviour, "OnEnable", &Behaviour::OnEnable);
}

void World::DisableBehaviour(Behaviour& behaviour) {
    behaviour.enableHookRan_ = false;
    // Routines stop first, so OnDisable runs with none of the earlier ones left.
    Engine::Current().routines().StopAll(behaviour);
    CallHook(behaviour, "OnDisable", &Behaviour::OnDisable);
}

// ---- frame steps ----

void World::RunStarts() {
    // The size is read again on each turn, so a behaviour enabled by another's Start is started in
    // the same pass: if the first of two adds a third, the third is reached.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* behaviour = startQueue_[i].get();
        if (!behaviour || behaviour->IsDestroying() || behaviour->started_ || !behaviour->IsActiveAndEnabled()) continue;
        behaviour->started_ = true;
        behaviour->startQueued_ = false;
        CallHook(*behaviour, "Start", &Behaviour::Start);
    }
    // Keep those that were disabled before their Start: they start when next enabled.
    std::erase_if(startQueue_, [](const Ref<Behaviour>& ref) {
        const Behaviour* b = ref.get();
        return !b || b->started_;
    });
}

// Disabled and inactive behaviours are collected too and filtered in RunHook, so toggling them
// needs no rebuild.
void World::RebuildBehaviourLists() {
    updaters_.clear();
    lateUpdaters_.clear();
    for (GameObject* root : keepAlive_->GetRootGameObjects()) CollectBehaviours(*root);
    for (const auto& scene : scenes_)
        for (GameObject* root : scene->GetRootGameObjects()) CollectBehaviours(*root);
    structureChanged_ = false;
}

void World::CollectBehaviours(GameObject& object) {
    for (const auto& component : object.components_) {
        auto* behaviour = component->As<Behaviour>();
        if (!behaviour) continue;
        if (behaviour->hasUpdate_) updaters_.push_back(behaviour);
        if (behaviour->hasLateUpdate_) lateUpdaters_.push_back(behaviour);
    }
    for (const auto& child : object.children_) CollectBehaviours(*child);
}

void World::RunHook(const std::vector<Behaviour*>& list, const char* hookName, void (Behaviour::*hook)()) {
    // Behaviours lie wherever they were allocated: with tens of thousands of them the walk is
    // bound by memory, so it asks for the behaviours ahead of it and reads nothing but the
    // behaviour itself (its object's activity is already in enableHookRan_).
    constexpr std::size_t kAhead = 12;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // With 100 entries the last request is made at index 87, for entry 99.
        if (i + kAhead < count) __builtin_prefetch(list[i + kAhead]);
        Behaviour& b = *list[i];
        // The destroying check covers behaviours queued for destruction earlier in this same pass.
        if (b.started_ && b.enableHookRan_ && !b.IsDestroying()) CallHook(b, hookName, hook);
    }
}

void World::RunUpdates() {
    if (structureChanged_) RebuildBehaviourLists();
    RunHook(updaters_, "Update", &Behaviour::Update);
}

void World::RunLateUpdates() {
    // Picks up structural changes made during Update, though a new behaviour still waits for its
    // Start before its first LateUpdate.
    if (structureChanged_) RebuildBehaviourLists();
    RunHook(lateUpdaters_, "LateUpdate", &Behaviour::LateUpdate);
}

// ---- destruction ----

void World::QueueDestroy(Object& object) {
    // A repeated destroy is ignored, so an object is queued once.
    if (object.IsDestroying()) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        MarkSubtreeDestroying(*go, [](Object& o) { o.markDestroying(); });
    } else if (auto* transform = dynamic_cast<Transform*>(&object)) {
        Log::Error("cannot destroy the Transform of '" + transform->name() + "'; destroy its object instead");
        return;
    } else {
        object.markDestroying();
    }
    destroyQueue_.emplace_back(&object);
}

void World::RemoveDestroyed() {
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        // Hooks may queue more objects while the batch runs; those land in the emptied queue and
        // the outer loop handles them before returning.
        batch.swap(destroyQueue_);
        for (const Ref<Object>& ref : batch) {
            Object* object = ref.get();
            // The object may already be gone, for instance a child freed with its parent earlier
            // in the batch.
            if (!object) continue;
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                DestroyImmediate(*go);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                GameObject& owner = *component->gameObject();
                if (auto* behaviour = component->As<Behaviour>()) {
                    if (behaviour->enableHookRan_) DisableBehaviour(*behaviour);
                    if (behaviour->awoken_) CallHook(*behaviour, "OnDestroy", &Behaviour::OnDestroy);
                }
                // Erasing the owning pointer deletes the component, so its hooks must come first,
                // and the update lists must be rebuilt before they are walked again.
                std::erase_if(owner.components_, [component](const auto& c) { return c.get() == component; });
                MarkStructureChanged();
            }
        }
    }
}

void World::RunDestroyHooks(GameObject& object) {
    for (Component* component : RawPointers(object.components_)) {
        auto* behaviour = component->As<Behaviour>();
        if (!behaviour) continue;
        if (behaviour->enableHookRan_) DisableBehaviour(*behaviour);
        if (behaviour->awoken_) CallHook(*behaviour, "OnDestroy", &Behaviour::OnDestroy);
        // Catches routines started by OnDisable or OnDestroy, which would otherwise outlive their
        // owner.
        Engine::Current().routines().StopAll(*behaviour);
    }
    for (GameObject* child : RawPointers(object.children_)) RunDestroyHooks(*child);
}

void World::DestroyImmediate(GameObject& object) {
    // Direct callers have not marked anything yet, and children may have been attached since
    // QueueDestroy did.
    MarkSubtreeDestroying(object, [](Object& o) { o.markDestroying(); });
    RunDestroyHooks(object);
    // Hooks run while the object still has its place in the hierarchy; only then is it detached,
    // and freed last.
    std::unique_ptr<GameObject> owned = object.Detach();
    MarkStructureChanged();
    owned.reset();
}

}  // namespace engine

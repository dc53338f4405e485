#pragma once
// SceneManager: loading and unloading scenes by name, the active scene and the scene-loaded event.
//
// A load is asynchronous and takes at least one frame: a request made in frame N is carried out
// at the start of frame N+1 (one request per frame, in the order asked), before the fixed steps.
// Its objects are created, their Awake and OnEnable run, then sceneLoaded is raised, then their
// Start runs at step 4 of that frame. A single load first unloads every loaded scene but the
// keep-alive one. A scene that does not exist logs an error and completes the operation as
// failed. All calls need a current Engine.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    bool IsDone() const { return done_; }
    bool failed() const { return failed_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    /// Raised once when the operation completes.
    Event<AsyncOperation&> completed;

private:
    friend class World;
    bool done_ = false;
    bool failed_ = false;
};

class SceneManager {
public:
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    /// Loaded scenes, not counting the keep-alive scene.
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);

    static Event<Scene*, LoadSceneMode>& sceneLoaded();
    static Event<Scene*>& sceneUnloaded();
};

}  // namespace engine

/*
 * Forwards each call to the World of the current engine, looked up afresh every time, so no
 * pointer outlives an engine here. Loads and unloads are only queued and finish later, whereas
 * SetActiveScene takes effect at once.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
World& TheWorld() { return Engine::Current().world(); }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return TheWorld().RequestLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return TheWorld().RequestUnload(name);
}

Scene* SceneManager::GetActiveScene() { return TheWorld().activeScene(); }
bool SceneManager::SetActiveScene(Scene* scene) { return TheWorld().SetActive(scene); }
int SceneManager::sceneCount() { return static_cast<int>(TheWorld().scenes().size()); }

// Indices follow the World's scene list; with two scenes loaded, index 2 or -1 gives null.
Scene* SceneManager::GetSceneAt(int index) {
    const auto& scenes = TheWorld().scenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<std::size_t>(index)].get();
}

Scene* SceneManager::GetSceneByName(std::string_view name) { return TheWorld().FindScene(name); }
Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return TheWorld().sceneLoaded; }
Event<Scene*>& SceneManager::sceneUnloaded() { return TheWorld().sceneUnloaded; }

}  // namespace engine

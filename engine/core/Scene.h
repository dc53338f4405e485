#pragma once
// Scene: a named set of root objects loaded from content/scenes/<name>.json (or built in code).
// Scenes are owned by the engine's World; a Scene pointer stays valid while the scene is loaded.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* root(int index) const;
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class World;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine

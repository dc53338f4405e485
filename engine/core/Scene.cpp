/*
 * Hands out raw pointers to a scene's root objects while the scene keeps ownership of them.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Defined here because deleting the roots needs the complete GameObject type.
Scene::~Scene() = default;

GameObject* Scene::root(int index) const {
    if (index < 0 || index >= rootCount()) return nullptr;
    return roots_[static_cast<std::size_t>(index)].get();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& r : roots_) roots.push_back(r.get());
    return roots;
}

}  // namespace engine

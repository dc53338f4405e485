/*
 * Chooses the platform manager at start-up and creates only that one. Awake asks each template
 * through a temporary manager, instantiates the single one that accepts under its own object, then
 * calls Initialise on the new manager. Having none or several accept is fatal.
 */
#include "game/Platforms/PlatformLoader.h"

#include <memory>

#include "engine/core/FatalError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/Platforms/PlatformManager.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PlatformLoader)

bool PlatformLoader::ShouldTemplateBeActive(const engine::Template& platform) {
    // Ask a detached copy of the template's manager, so that nothing is created for platforms
    // that are not chosen.
    const auto components = platform.object.find("components");
    // A template without a component array cannot hold a manager and counts as not active.
    if (components == platform.object.end() || !components->is_array()) return false;
    for (const auto& component : *components) {
        const auto type = component.find("type");
        if (type == component.end() || !type->is_string()) continue;
        const auto* registered = engine::TypeRegistry::Instance().FindComponent(type->get<std::string>());
        // Unregistered types are passed over, so they do not hide a manager later in the list.
        if (!registered) continue;
        std::unique_ptr<engine::Component> probe = registered->create();
        // The first manager found decides for the whole template. The probe is destroyed on
        // leaving the loop body, so ShouldBeActive must not rely on Awake, Start or Initialise
        // having run.
        if (auto* manager = dynamic_cast<PlatformManager*>(probe.get())) return manager->ShouldBeActive();
    }
    return false;
}

void PlatformLoader::Awake() {
    // An existing manager is kept, and this loader's whole object is destroyed.
    if (PlatformManager::instance) {
        engine::Log::Info("A platform manager is already loaded");
        engine::GameObject::Destroy(gameObject());
        return;
    }
    const engine::Template* chosen = nullptr;
    for (const engine::Template* platform : platforms) {
        if (!platform || !ShouldTemplateBeActive(*platform)) continue;
        // The loop goes on after a match so that a second accepting template is noticed; stopping
        // early would let list order decide silently.
        if (chosen)
            throw engine::FatalError("More than one PlatformManagers are attempting to load " + chosen->assetName() +
                                     " " + platform->assetName());
        chosen = platform;
    }
    if (!chosen) throw engine::FatalError("No Platformmanager loaded");

    engine::Log::Info("Loaded platform: " + chosen->assetName());
    engine::GameObject* copy = engine::Instantiate(*chosen, gameObject());
    if (auto* manager = copy ? copy->GetComponentInChildren<PlatformManager>(true) : nullptr) manager->Initialise();
}

}  // namespace game

#pragma once
// PlatformLoader: the boot scene's component that brings the one platform manager to life before
// anything else starts. Its list holds one template per platform; exactly one of their managers
// must say it should be active, or the start-up stops with a fatal error.
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/data/SceneLoader.h"

namespace game {

class PlatformManager;

class PlatformLoader : public engine::Behaviour {
public:
    std::vector<engine::Template*> platforms;
    static void Describe(engine::Fields<PlatformLoader>& f) { f("platforms", &PlatformLoader::platforms); }

    void Awake() override;

private:
    static bool ShouldTemplateBeActive(const engine::Template& platform);
};

}  // namespace game

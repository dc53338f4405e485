#pragma once
// GameInit: the boot scene's component that brings the services up and hands over to the first
// area. It engages the user, waits for the engine's own start-up splash, loads the services scene
// "Scene_Services2" next to the boot scene and, once that has loaded, changes to `areaToLoadTo`.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"

namespace game {

class InstanceArea;

class GameInit : public engine::Behaviour {
public:
    static constexpr const char* kServicesScene = "Scene_Services2";

    InstanceArea* areaToLoadTo = nullptr;
    static void Describe(engine::Fields<GameInit>& f) { f("areaToLoadTo", &GameInit::areaToLoadTo); }

    void Start() override;

private:
    void OnUserValidated(bool success);
    engine::Routine WaitForEngineSplash();
    engine::Routine LoadServices(std::string sceneName);
};

}  // namespace game

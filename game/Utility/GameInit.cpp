/*
 * Runs the boot as a chain: Start leads to OnUserValidated, which starts the splash wait, which in
 * turn starts the scene load. The two coroutines check once a frame, so the boot does not block
 * the game loop.
 */
#include "game/Utility/GameInit.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/data/TypeRegistry.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Platforms/PlatformManager.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(GameInit)

void GameInit::Start() {
    // The boot goes on whatever the engagement answers.
    if (PlatformManager::instance)
        PlatformManager::instance->EngageUser(nullptr, [this](bool success) { OnUserValidated(success); });
    else
        OnUserValidated(false);
}

void GameInit::OnUserValidated(bool) { StartCoroutine(WaitForEngineSplash()); }

engine::Routine GameInit::WaitForEngineSplash() {
    while (!engine::Application::IsSplashScreenFinished()) co_await engine::WaitForNextFrame();
    std::string sceneName = kServicesScene;
    // The name is moved into a by-value parameter, so the coroutine holds its own copy after this
    // one has ended.
    StartCoroutine(LoadServices(std::move(sceneName)));
}

engine::Routine GameInit::LoadServices(std::string sceneName) {
    auto load = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    while (!load->IsDone()) co_await engine::WaitForNextFrame();
    // Has to follow the load, since the area change relies on the services that scene brings.
    InstanceService::ChangeInstance(areaToLoadTo, glm::vec3(0.0f), -1, false, std::nullopt, false);
}

}  // namespace game

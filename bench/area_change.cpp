// The area change's own work for an area of 500 savable objects, leaving one such area for
// another and back: the request (with the snapshot of the area left), the loading scene's load
// and the area scene's load with its restore and the placing of the detective. The authored
// waits and fades in between are idle frames and are not counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/data/SceneLoader.h"
#include "game/InstanceAreas/InstanceService.h"

namespace {

// Writes an area scene as JSON: the detective, a door service with the "Arrival" point, then the
// given number of door objects. The opening text leaves the object array unclosed, so each door
// brings its own leading comma and the last line closes the array. With 0 doors the text is still
// valid JSON.
std::string AreaScene(int objects) {
    std::string json = R"({"objects": [{"name": "Detective", "components": [{"type": "InteractionChecker"},
        {"type": "PlayerUnit"}]}, {"name": "Doors", "components": [{"type": "DoorService", "fields": {"Positions":
        [{"TeleportName": "Arrival", "Position": [2, 0, 2], "FollowerPosition": [3, 0, 2]}]}}]})";
    for (int i = 0; i < objects; ++i)
        json += R"(, {"name": "Door)" + std::to_string(i) + R"(", "components": [{"type": "DoorObject"}]})";
    return json + "]}";
}

// Sets up two equal areas and a services scene in memory, then times one change of area per
// iteration with its own clock, adding up only the parts that count as work.
void BM_AreaChangeOwnWork(benchmark::State& state) {
    engine::EngineConfig config;
    config.headless = true;
    engine::Engine engine(config);
    engine::SceneLoader::InstallInto(engine);
    auto& resources = engine.Get<engine::ResourceDatabase>();
    resources.AddVirtualFile("Areas/BenchA.json", R"({"type": "InstanceArea", "fields": {"sceneName": "BenchA"}})");
    resources.AddVirtualFile("Areas/BenchB.json", R"({"type": "InstanceArea", "fields": {"sceneName": "BenchB"}})");
    auto& scenes = engine.Get<engine::SceneLoader>();
    const int objects = static_cast<int>(state.range(0));
    scenes.RegisterScene("BenchA", AreaScene(objects));
    scenes.RegisterScene("BenchB", AreaScene(objects));
    scenes.RegisterScene("Scene_Loading", R"({"objects": [{"name": "LoadingScreen"}]})");
    scenes.RegisterScene("Services", R"({"objects": [{"name": "Services", "components": [{"type": "TimeService"},
        {"type": "MenuService"}, {"type": "TriggerService"}, {"type": "InstanceService",
        "fields": {"InstanceAreas": ["BenchA", "BenchB", "TestMovementArea"]}}]}]})");
    engine::SceneManager::LoadSceneAsync("Services");
    // The load was only requested above; this step lets it finish, so that Find has an object to
    // return.
    engine.Step();
    // Keeps the services object alive when the area scenes replace one another.
    engine::GameObject::DontDestroyOnLoad(engine::GameObject::Find("Services"));

    bool loadedThisFrame = false;
    auto loaded = engine::SceneManager::sceneLoaded().Add(
        [&](engine::Scene*, engine::LoadSceneMode) { loadedThisFrame = true; });
    using Clock = std::chrono::steady_clock;
    const char* areas[] = {"BenchA", "BenchB"};
    int next = 0;
    for (auto _ : state) {
        auto* area = engine::Resources::Load<game::InstanceArea>(areas[next]);
        // Swaps between 0 and 1, so each iteration asks for the other area than the one before and
        // a real change takes place.
        next = 1 - next;
        auto started = Clock::now();
        game::InstanceService::ChangeInstance(area, glm::vec3(0.0f), -1, false, std::string("Arrival"), true);
        // The request runs inside the call, before any frame is stepped, so it is timed apart from
        // the loop below.
        Clock::duration work = Clock::now() - started;
        while (game::InstanceService::LoadingScene) {
            // Cleared before each step, so a load in an earlier frame cannot make an idle frame
            // count.
            loadedThisFrame = false;
            started = Clock::now();
            engine.Step();
            // A frame counts in full if a scene loaded during it, and not at all otherwise.
            if (loadedThisFrame) work += Clock::now() - started;
        }
        state.SetIterationTime(std::chrono::duration<double>(work).count());
    }
    // The callback refers to a local that is destroyed before the engine, so it is taken off while
    // both still exist.
    engine::SceneManager::sceneLoaded().Remove(loaded);
    // Counts 500 items per change for the registered argument, so the rate reads as objects per
    // second.
    state.SetItemsProcessed(state.iterations() * objects);
}

}  // namespace

// UseManualTime makes the benchmark report the times given to SetIterationTime; without it the
// idle frames would be measured too.
BENCHMARK(BM_AreaChangeOwnWork)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

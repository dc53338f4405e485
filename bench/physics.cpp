// Physics and path finding in the release build: one fixed step (every character's Move of
// that frame, then the world's step with its contact comparison) with moving characters among
// static colliders, and one A* query across a square grid scanned from a real floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

engine::EngineConfig Headless() {
    engine::EngineConfig config;
    config.headless = true;
    return config;
}

/// An inactive object, so that its components take their fields before they enter the world.
engine::GameObject* Inactive(const std::string& name, const glm::vec3& position, int layer = 0) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    object->transform()->setPosition(position);
    object->setLayer(layer);
    return object;
}

void AddBox(const std::string& name, const glm::vec3& position, const glm::vec3& size, int layer = 0) {
    engine::GameObject* object = Inactive(name, position, layer);
    object->AddComponent<engine::BoxCollider>()->size = size;
    object->SetActive(true);
}

constexpr float kLattice = 3.0f;

int PerRow(int count) { return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))))); }

/// A square floor on layer 6 with `statics` crates on a lattice 3 units apart, so that the
/// crowd stays as dense whatever the count; the floor is at least `side` across.
float BuildArea(int statics, float side = 0.0f) {
    const int perRow = PerRow(statics);
    side = std::max(side, kLattice * static_cast<float>(perRow + 1));
    AddBox("Floor_Grass", {0, -0.5f, 0}, {side, 1, side}, 6);
    for (int i = 0; i < statics; ++i) {
        const float x = -kLattice * static_cast<float>(perRow - 1) / 2 + kLattice * static_cast<float>(i % perRow);
        const float z = -kLattice * static_cast<float>(perRow - 1) / 2 + kLattice * static_cast<float>(i / perRow);
        AddBox("Crate", {x, 0.4f, z}, {0.8f, 0.8f, 0.8f});
    }
    return side;
}

void BM_FixedStepWithCharacters(benchmark::State& state) {
    engine::Engine engine(Headless());
    const int characters = static_cast<int>(state.range(0));
    const int statics = static_cast<int>(state.range(1));
    BuildArea(statics);
    // The characters start between the crates, spread over the middle of the lattice.
    const int perRow = PerRow(characters);
    std::vector<engine::CharacterController*> movers;
    for (int i = 0; i < characters; ++i) {
        const float x = kLattice * (static_cast<float>(i % perRow) - static_cast<float>(perRow) / 2);
        const float z = kLattice * (static_cast<float>(i / perRow) - static_cast<float>(perRow) / 2);
        engine::GameObject* object = Inactive("Walker", {x, 0.52f, z});
        auto* controller = object->AddComponent<engine::CharacterController>();
        controller->radius = 0.35f;
        controller->height = 1.0f;
        object->SetActive(true);
        movers.push_back(controller);
    }
    engine.Step();
    engine::PhysicsWorld& world = engine.Get<engine::PhysicsWorld>();
    const float dt = 1.0f / 60.0f;
    float turn = 0.0f;
    for (auto _ : state) {
        turn += 0.01f;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const float heading = turn + static_cast<float>(i);
            movers[i]->Move({std::cos(heading) * 5.0f * dt, -9.81f * dt, std::sin(heading) * 5.0f * dt});
        }
        world.FixedStep(0.02);
    }
    state.counters["characters"] = static_cast<double>(characters);
    state.counters["statics"] = static_cast<double>(statics);
}

void BM_AStarAcrossTheGrid(benchmark::State& state) {
    engine::Engine engine(Headless());
    const int nodes = static_cast<int>(state.range(0));
    const float nodeSize = 0.5f;
    const float side = static_cast<float>(nodes) * nodeSize;
    BuildArea(static_cast<int>(side * side / (kLattice * kLattice * 1.5f)), side);
    engine::GameObject* object = Inactive("Grid", {0, 0, 0});
    auto* grid = object->AddComponent<engine::NavGrid>();
    grid->width = nodes;
    grid->depth = nodes;
    grid->nodeSize = nodeSize;
    object->SetActive(true);
    engine.Step();
    const glm::vec3 from(-side / 2 + 0.3f, 0, -side / 2 + 0.3f);
    const glm::vec3 to(side / 2 - 0.3f, 0, side / 2 - 0.3f);
    if (grid->FindPath(from, to).error) state.SkipWithError("no path across the grid");
    std::size_t corners = 0;
    for (auto _ : state) {
        const engine::NavPath path = grid->FindPath(from, to);
        corners = path.vectorPath.size();
        benchmark::DoNotOptimize(corners);
    }
    state.counters["nodes"] = static_cast<double>(nodes * nodes);
    state.counters["corners"] = static_cast<double>(corners);
}

}  // namespace

BENCHMARK(BM_FixedStepWithCharacters)
    ->Args({40, 300})
    ->Args({10, 300})
    ->Args({80, 300})
    ->Args({160, 300})
    ->Args({40, 100})
    ->Args({40, 1000})
    ->Args({40, 3000})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AStarAcrossTheGrid)->Arg(32)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

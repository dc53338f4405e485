// Menu benchmarks: a frame of a scroll grid of 200 slot buttons (the UI pass lays the slots out
// and hit-tests a finger sliding over them, the buttons answer), and building that grid.
#include <benchmark/benchmark.h>

#include "engine/core/DeviceEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "game/InputSystemPlus/UI/Menus/BaseScrollGridMenu.h"

namespace {

void FillSlotTemplate(engine::Template& slot) {
    slot.object = nlohmann::json::parse(R"({"name": "Slot", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [160, 90]}},
        {"type": "Image"}, {"type": "ScrollGridButton", "fields": {"image": "", "scaleTransform": ""}}]})");
}

/// A canvas with a masked 1000 x 800 view whose content holds the grid's slots, five to a row.
game::BaseScrollGridMenu* BuildGrid(const engine::Template& slot, int slots) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>()->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    engine::GameObject* view = engine::GameObject::Create("View", canvas);
    auto* viewRect = view->AddComponent<engine::RectTransform>();
    viewRect->setSizeDelta({1000, 800});
    view->AddComponent<engine::Image>();
    view->AddComponent<engine::Mask>();
    engine::GameObject* content = engine::GameObject::Create("Content", view);
    auto* contentRect = content->AddComponent<engine::RectTransform>();
    contentRect->setAnchors({0, 1}, {0, 1});
    contentRect->setPivot({0, 1});
    auto* menu = canvas->AddComponent<game::BaseScrollGridMenu>();
    menu->content = contentRect;
    menu->scrollView = viewRect;
    menu->slotTemplate = &slot;
    menu->rowLength = 5;
    menu->PreSetupGrid(slots);
    menu->PostSetupGrid();
    return menu;
}

void ScrollGridFrame200(benchmark::State& state) {
    engine::Engine engine;
    engine::Template slot;
    FillSlotTemplate(slot);
    game::BaseScrollGridMenu* menu = BuildGrid(slot, 200);
    if (menu->GetCount() != 200) state.SkipWithError("expected 200 slots");
    engine.devices().Push({engine::DeviceEventKind::PointerDown, 700, 500, {}, 0});
    engine.Step();
    int frame = 0;
    for (auto _ : state) {
        // A held finger sliding over the slots: every frame enters one and leaves another.
        const float x = 500.0f + static_cast<float>((frame * 37) % 900);
        const float y = 200.0f + static_cast<float>((frame * 53) % 700);
        engine.devices().Push({engine::DeviceEventKind::PointerMove, x, y, {}, 0});
        engine.Step();
        ++frame;
    }
}
BENCHMARK(ScrollGridFrame200)->Unit(benchmark::kMicrosecond);

void BuildScrollGrid200(benchmark::State& state) {
    engine::Engine engine;
    engine::Template slot;
    FillSlotTemplate(slot);
    game::BaseScrollGridMenu* menu = BuildGrid(slot, 0);
    for (auto _ : state) {
        menu->PreSetupGrid(200);
        menu->PostSetupGrid();
        state.PauseTiming();
        menu->PreSetupGrid(0);
        engine.Step();  // the removed slots go at the end of the frame
        state.ResumeTiming();
    }
}
BENCHMARK(BuildScrollGrid200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// UI benchmarks: hitting the pointer against 2,000 elements, building the element list they are
// hit-tested from, whole headless frames over those elements with nothing changing and with one
// element moving, and laying out a 400-character line with markup.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"

namespace {

/// 2,000 images in 40 panels of 50 over a 1920 x 1080 canvas, overlapping in a grid.
void BuildElements() {
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    for (int p = 0; p < 40; ++p) {
        engine::GameObject* panel = engine::GameObject::Create("Panel", root);
        auto* panelRect = panel->AddComponent<engine::RectTransform>();
        panelRect->setSizeDelta({400, 300});
        panelRect->setAnchoredPosition({static_cast<float>(p % 8) * 200 - 700, static_cast<float>(p / 8) * 180 - 360});
        panel->AddComponent<engine::Image>();
        for (int i = 0; i < 49; ++i) {
            engine::GameObject* item = engine::GameObject::Create("Item", panel);
            auto* rect = item->AddComponent<engine::RectTransform>();
            rect->setSizeDelta({40, 30});
            rect->setAnchoredPosition({static_cast<float>(i % 7) * 45 - 150, static_cast<float>(i / 7) * 35 - 120});
            item->AddComponent<engine::Image>();
        }
    }
}

void PointerHitTest2000(benchmark::State& state) {
    engine::Engine engine;
    BuildElements();
    engine.Step();
    auto& ui = engine.Get<engine::UiSystem>();
    ui.Rebuild();
    if (ui.elements().size() != 2000) state.SkipWithError("expected 2,000 elements");
    // A point under nothing walks the whole list: the worst case.
    const glm::vec2 points[] = {{5, 1075}, {960, 540}, {300, 200}, {1500, 900}};
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ui.HitTest(points[i++ & 3]));
    state.counters["elements"] = static_cast<double>(ui.elements().size());
}
BENCHMARK(PointerHitTest2000)->Unit(benchmark::kMicrosecond);

void RebuildElements2000(benchmark::State& state) {
    engine::Engine engine;
    BuildElements();
    engine.Step();
    auto& ui = engine.Get<engine::UiSystem>();
    for (auto _ : state) ui.Rebuild();
}
BENCHMARK(RebuildElements2000)->Unit(benchmark::kMicrosecond);

// A frame as the game runs it at a still menu: the pointer pass keeps its element list.
void FrameOver2000StillElements(benchmark::State& state) {
    engine::Engine engine;
    BuildElements();
    engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["elements"] = static_cast<double>(engine.Get<engine::UiSystem>().elements().size());
}
BENCHMARK(FrameOver2000StillElements)->Unit(benchmark::kMicrosecond);

// One item moves every frame, a different one each time: only it is placed again.
void FrameOver2000ElementsWithOneMoving(benchmark::State& state) {
    engine::Engine engine;
    BuildElements();
    engine.Step();
    std::vector<engine::RectTransform*> items;
    for (const engine::UiElement& element : engine.Get<engine::UiSystem>().elements())
        items.push_back(element.graphic->rectTransform());
    std::size_t next = 0;
    float offset = 0.0f;
    for (auto _ : state) {
        engine::RectTransform& item = *items[next];
        next = (next + 97) % items.size();
        offset = offset > 10.0f ? 0.0f : offset + 1.0f;
        item.setAnchoredPosition(item.anchoredPosition() + glm::vec2(offset, 0.0f));
        engine.Step();
    }
}
BENCHMARK(FrameOver2000ElementsWithOneMoving)->Unit(benchmark::kMicrosecond);

std::string MarkupLine() {
    std::string text;
    const char* pieces[] = {"The <b>lantern</b> ", "was seen ", "<color=#217483>over the lake</color> ",
                            "by <link=link_1><sprite=\"blankWord\" index=0></link> ", "at <size=70%>midnight</size>, ",
                            "and nobody ", "<i>believed</i> it. "};
    int visible = 0;
    for (int i = 0; visible < 400; ++i) {
        const std::string piece = pieces[i % 7];
        text += piece;
        bool inTag = false;
        for (char c : piece) {
            if (c == '<') inTag = true;
            if (!inTag) ++visible;
            if (c == '>') inTag = false;
        }
    }
    return text;
}

void LayOut400CharacterLine(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("Label");
    object->AddComponent<engine::RectTransform>()->setSizeDelta({20000, 100});
    auto* label = object->AddComponent<engine::RichText>();
    const std::string text = MarkupLine();
    label->setText(text);
    label->ForceMeshUpdate();
    for (auto _ : state) {
        label->ForceMeshUpdate();
        benchmark::DoNotOptimize(label->textInfo().characters.data());
    }
    state.counters["characters"] = label->characterCount();
    state.counters["lines"] = label->lineCount();
}
BENCHMARK(LayOut400CharacterLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

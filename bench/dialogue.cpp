// Dialogue benchmarks: the speech bubble laying out a 200-character line with markup (the
// markup pass, measuring, sizing and placing the box), and a headless frame while the typewriter
// reveals that line in the bubble.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnimator.h"
#include "game/Dialogue/DialogueSpeechBubble.h"

namespace {

// The bubble as the services scene has it, without the name label and the options.
constexpr const char* kBubbleScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Bubble", "components": [
     {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
     {"type": "DialogueSpeechBubble", "fields": {"textAnimatorPlayer": "Canvas/Bubble/Box/Text",
        "dialogueBoxText": "Canvas/Bubble/Box/Text", "textboxImage": "Canvas/Bubble/Box", "textLayout": "Canvas/Bubble/Box/Text",
        "renderArea": "Canvas/Bubble/Area", "pointyBitShadow": "Canvas/Bubble/Box/Tail"}}],
   "children": [
     {"name": "Area", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [1840, 1000]}}]},
     {"name": "Box", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [500, 200]}}, {"type": "Image"}],
      "children": [
        {"name": "Tail", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [48, 56]}}, {"type": "Image"}]},
        {"name": "Text", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [350, 60]}},
                                        {"type": "RichText"}, {"type": "TextAnimator"}]}]}]}]}]})";

/// 200 shown characters with the text tables' colour tags, bold and italic spans and a line break.
std::string MarkupSpeech() {
    std::string text;
    const char* pieces[] = {"The <b>lantern</b> ", "was seen ", "<blue>over the lake</blue> ", "by the <yellow>jetty</yellow>, ",
                            "<i>bobbing</i> ", "and green.<newLine>", "Nobody believed it. "};
    // Only shown characters are counted, but whole pieces are appended, so the text never ends
    // inside a tag. One round of the seven pieces shows 87 characters and two show 174; the third
    // reaches 200 within "over the lake", and the loop ends once that piece is added.
    int visible = 0;
    for (int i = 0; visible < 200; ++i) {
        // The 7 is the length of pieces and must change with it.
        const std::string piece = pieces[i % 7];
        bool inTag = false;
        for (char c : piece) {
            // A '<' opens the tag before the count and a '>' closes it after, so no part of a tag
            // is counted: "<b>lantern</b>" adds 7.
            if (c == '<') inTag = true;
            if (!inTag && visible < 200) ++visible;
            if (c == '>') inTag = false;
        }
        text += piece;
    }
    return text;
}

// Runs one frame after asking for the scene, so that the load has gone through before the object
// is looked up. The lookup is used unchecked, so the JSON must keep an object named Bubble with
// this component. The pointer is valid only as long as the caller's engine.
game::DialogueSpeechBubble* LoadBubble(engine::Engine& engine) {
    engine::SceneLoader::InstallInto(engine);
    engine.Get<engine::SceneLoader>().RegisterScene("Bubble", kBubbleScene);
    engine::SceneManager::LoadSceneAsync("Bubble");
    engine.Step();
    return engine::GameObject::Find("Bubble")->GetComponent<game::DialogueSpeechBubble>();
}

void BubbleLayOut200CharacterLine(benchmark::State& state) {
    engine::Engine engine{engine::EngineConfig{}};
    game::DialogueSpeechBubble* bubble = LoadBubble(engine);
    const std::string speech = MarkupSpeech();
    for (auto _ : state) {
        // No engine step runs in this loop, so the time is that of PrintSpeech alone.
        bubble->PrintSpeech(speech);
        benchmark::DoNotOptimize(bubble->textLayout);
    }
    // Reported because a change in wrapping also changes the work being timed.
    state.counters["lines"] = bubble->dialogueBoxText->lineCount();
}
BENCHMARK(BubbleLayOut200CharacterLine)->Unit(benchmark::kMicrosecond);

void BubbleRevealFrame200CharacterLine(benchmark::State& state) {
    engine::Engine engine{engine::EngineConfig{}};
    game::DialogueSpeechBubble* bubble = LoadBubble(engine);
    const std::string speech = MarkupSpeech();
    bubble->PrintSpeech(speech);
    for (auto _ : state) {
        engine.Step();
        // A fully shown line is started again with the clock stopped, so neither its layout nor
        // idle frames after its end enter the average.
        if (bubble->textAnimatorPlayer->IsShowingText()) continue;
        state.PauseTiming();
        bubble->PrintSpeech(speech);
        state.ResumeTiming();
    }
}
BENCHMARK(BubbleRevealFrame200CharacterLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Decoding and drawing a 720p clip, per frame, against the 16.7 ms of a 60 fps frame: the demo's
// studio logo (1280 x 720, 30 fps) played headless into its render texture, and the frame that
// shows it drawn by the software renderer (what the headless screenshots use); and the one-time
// cost of decoding its 4 s soundtrack whole, paid in the frame that opens the clip.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/video/ClipSoundtrack.h"
#include "engine/video/VideoDecoder.h"

namespace {

std::unique_ptr<engine::VideoDecoder> OpenLogo() {
    std::string error;
    auto decoder = engine::VideoDecoder::Open(CASEBOOK_SOURCE_CONTENT "/video/studio_logo.mkv", error);
    return decoder;
}

// One clip frame decoded and converted into the 1280 x 720 texture; the clip starts over at its end.
void BM_DecodeClipFrameIntoTexture(benchmark::State& state) {
    engine::RenderTexture texture({1280, 720}, engine::Color::Clear());
    auto decoder = OpenLogo();
    if (!decoder) {
        state.SkipWithError("the demo clips are made at build time");
        return;
    }
    for (auto _ : state) {
        if (!decoder->DecodeNext()) {
            state.PauseTiming();
            decoder = OpenLogo();
            decoder->DecodeNext();
            state.ResumeTiming();
        }
        decoder->ConvertInto(texture.WritablePixels(true), texture.size(), texture.pitch());
        benchmark::DoNotOptimize(texture.pixels().data());
    }
}
BENCHMARK(BM_DecodeClipFrameIntoTexture)->Unit(benchmark::kMillisecond);

// The changed texture uploaded and drawn full screen (1920 x 1080) by the software renderer.
void BM_DrawClipFrameInSoftware(benchmark::State& state) {
    engine::EngineConfig config;
    config.headless = true;
    engine::Engine engine(config);
    engine::SoftwareBackend software;
    auto texture = std::make_shared<engine::RenderTexture>(glm::ivec2(1280, 720), engine::Color::Black());
    engine::DrawList list;
    list.Clear({1920, 1080}, engine::Color::Black());
    list.AddTexturedQuad({glm::vec2(0, 0), glm::vec2(0, 1080), glm::vec2(1920, 1080), glm::vec2(1920, 0)},
                         {glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)}, engine::Color::White(),
                         texture);
    for (auto _ : state) {
        texture->WritablePixels(true);
        software.Present(list);
        benchmark::DoNotOptimize(software.PixelAt(960, 540));
    }
}
BENCHMARK(BM_DrawClipFrameInSoftware)->Unit(benchmark::kMillisecond);

// The logo clip's whole soundtrack decoded and converted to 44.1 kHz stereo samples.
void BM_DecodeClipSoundtrack(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto sound = engine::ClipSoundtrack::Decode(CASEBOOK_SOURCE_CONTENT "/video/studio_logo.mkv", "logo", error);
        if (!sound) {
            state.SkipWithError("the demo clips are made at build time");
            return;
        }
        benchmark::DoNotOptimize(sound.get());
    }
}
BENCHMARK(BM_DecodeClipSoundtrack)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

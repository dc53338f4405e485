/*
 * Runs a game without a window by counting the frames it grants. Open sets the limit when it is
 * known beforehand, PumpEvents plays the script up to the next frame and refuses once the count
 * reaches the limit, and PaceFrame answers the configured time without sleeping.
 */
#include "engine/host/HeadlessHost.h"

#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"

namespace engine {
namespace {

constexpr int kDefaultFrames = 600;

}  // namespace

bool HeadlessHost::Open(Engine& engine) {
    // A given frame count wins even over a longer script. With a script alone the limit stays
    // empty until PumpEvents sees the script end.
    if (run_.frames) lastFrame_ = *run_.frames;
    else if (!run_.script) lastFrame_ = kDefaultFrames;
    if (run_.script) player_.emplace(*run_.script);
    if (run_.screenshotDir.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(run_.screenshotDir, error);
    engine.Get<RenderSystem>().SetBackend(std::make_unique<SoftwareBackend>());
    return true;
}

void HeadlessHost::Close(Engine& engine) {
    if (RenderSystem* render = engine.Find<RenderSystem>()) render->SetBackend(nullptr);
}

double HeadlessHost::PaceFrame(Engine& engine) { return engine.config().headlessFrameTime; }

bool HeadlessHost::PumpEvents(Engine& engine) {
    if (lastFrame_ && framesGranted_ >= *lastFrame_) return false;
    if (player_) {
        DirectInput input(engine, run_);
        // The player is asked first, so the script plays on under a fixed limit too. If it ends
        // after 40 granted frames, the limit becomes 41: this call grants that frame and the next
        // one refuses.
        if (!player_->PlayUntilAFrameIsDue(input, engine.config().headlessFrameTime, engine.quitRequested()) &&
            !lastFrame_)
            lastFrame_ = framesGranted_ + 1;
    }
    ++framesGranted_;
    return true;
}

void HeadlessHost::DirectInput::Pointer(DeviceEventKind kind, float x, float y) {
    engine_.devices().Push({kind, x, y, {}, 0});
}

void HeadlessHost::DirectInput::Key(DeviceEventKind kind, const std::string& name) {
    engine_.devices().Push({kind, 0.0f, 0.0f, name, 0});
}

void HeadlessHost::DirectInput::Quit() { engine_.RequestQuit(); }

void HeadlessHost::DirectInput::Screenshot(const std::string& name) {
    WriteScreenshot(engine_, run_.screenshotDir, name);
}

}  // namespace engine

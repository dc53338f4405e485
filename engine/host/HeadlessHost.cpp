#include "engine/host/HeadlessHost.h"

#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"

namespace engine {
namespace {

constexpr int kDefaultFrames = 600;

/// A wait's frame count; a wait too long to count runs for as long as a count can say, and
/// one that is not a number waits no frame.
int WholeFrames(double frames) {
    if (!(frames > 0.0)) return 0;
    if (frames >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(frames);
}

}  // namespace

bool HeadlessHost::Open(Engine& engine) {
    if (run_.frames) lastFrame_ = *run_.frames;
    else if (!run_.script) lastFrame_ = kDefaultFrames;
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
    if (run_.script && !PlayScriptUntilAFrameIsDue(engine) && !lastFrame_) lastFrame_ = framesGranted_ + 1;
    ++framesGranted_;
    return true;
}

bool HeadlessHost::PlayScriptUntilAFrameIsDue(Engine& engine) {
    if (afterFrame_) {
        engine.devices().Push(*afterFrame_);
        afterFrame_.reset();
    }
    while (framesToWait_ == 0) {
        if (nextCommand_ >= run_.script->size() || engine.quitRequested()) return false;
        Carry((*run_.script)[nextCommand_++], engine);
    }
    --framesToWait_;
    return true;
}

void HeadlessHost::Carry(const ScriptCommand& command, Engine& engine) {
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
        case Kind::WaitFrames: framesToWait_ = WholeFrames(command.amount); break;
        case Kind::WaitSeconds:
            framesToWait_ = WholeFrames(std::ceil(command.amount / engine.config().headlessFrameTime - 1e-6));
            break;
        case Kind::Tap:
            PushPointer(engine, DeviceEventKind::PointerDown, command.x, command.y);
            afterFrame_ = DeviceEvent{DeviceEventKind::PointerUp, command.x, command.y, {}, 0};
            framesToWait_ = 1;
            break;
        case Kind::Hold: PushPointer(engine, DeviceEventKind::PointerDown, command.x, command.y); break;
        case Kind::Move: PushPointer(engine, DeviceEventKind::PointerMove, command.x, command.y); break;
        case Kind::Release: PushPointer(engine, DeviceEventKind::PointerUp, pointerX_, pointerY_); break;
        case Kind::Key:
            PushKey(engine, DeviceEventKind::KeyDown, command.text);
            afterFrame_ = DeviceEvent{DeviceEventKind::KeyUp, 0.0f, 0.0f, command.text, 0};
            framesToWait_ = 1;
            break;
        case Kind::KeyDown: PushKey(engine, DeviceEventKind::KeyDown, command.text); break;
        case Kind::KeyUp: PushKey(engine, DeviceEventKind::KeyUp, command.text); break;
        case Kind::Screenshot: Screenshot(engine, command.text); break;
        case Kind::Quit: engine.RequestQuit(); break;
    }
}

void HeadlessHost::PushPointer(Engine& engine, DeviceEventKind kind, float x, float y) {
    engine.devices().Push({kind, x, y, {}, 0});
    pointerX_ = x;
    pointerY_ = y;
}

void HeadlessHost::PushKey(Engine& engine, DeviceEventKind kind, const std::string& name) {
    engine.devices().Push({kind, 0.0f, 0.0f, name, 0});
}

void HeadlessHost::Screenshot(Engine& engine, const std::string& name) const {
    if (run_.screenshotDir.empty()) {
        Log::Warning("screenshot '" + name + "' skipped: no --screenshots folder was given");
        return;
    }
    RenderBackend* backend = engine.Get<RenderSystem>().backend();
    if (!backend || !backend->SaveScreenshot(run_.screenshotDir / (name + ".png")))
        Log::Warning("screenshot '" + name + "' not written: nothing is drawn");
}

}  // namespace engine

/*
 * Runs the game in an SDL window with real input, sound and frame pacing. Before each frame
 * PumpEvents lets the script push its input into SDL's queue and then drains that queue, so
 * scripted and desktop events share one translation into the engine's device events. PaceFrame
 * then sleeps out the rest of the frame. A script changes two things: the desktop's mouse is left
 * out, and game time advances by the fixed headless step. Close undoes Open and also serves as its
 * failure path, so it has to cope with a host that is only partly open.
 */
#include "engine/host/SdlHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"

namespace engine {
namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr double kShortestFrame = 1.0 / 60.0;
/// Marks the mouse events a script pushed, so that a scripted run can leave out the desktop's.
constexpr Uint32 kScriptedMouse = 0x5C1;

/// Window points to drawable pixels (they differ on high-density screens), origin bottom left.
class PointMapper {
public:
    explicit PointMapper(SDL_Window* window) : pixels_(Display::size()) {
        int width = kWindowWidth, height = kWindowHeight;
        SDL_GetWindowSize(window, &width, &height);
        // A window 1280 points wide showing 2560 pixels gives a factor of 2. A size of zero falls
        // back to 1, which avoids dividing by it.
        toPixelsX_ = width > 0 ? pixels_.x / static_cast<float>(width) : 1.0f;
        toPixelsY_ = height > 0 ? pixels_.y / static_cast<float>(height) : 1.0f;
    }
    float X(int x) const { return static_cast<float>(x) * toPixelsX_; }
    // SDL counts y downwards from the top, the engine upwards from the bottom. At 1440 pixels high
    // and a factor of 2, point 100 becomes 1440 - 200 = 1240, and PointY(1240) gives 100 again.
    float Y(int y) const { return pixels_.y - static_cast<float>(y) * toPixelsY_; }
    /// Back from screen pixels to window points.
    int PointX(float x) const { return static_cast<int>(std::lround(x / toPixelsX_)); }
    int PointY(float y) const { return static_cast<int>(std::lround((pixels_.y - y) / toPixelsY_)); }

private:
    glm::vec2 pixels_;
    float toPixelsX_ = 1.0f;
    float toPixelsY_ = 1.0f;
};

void PushPointer(Engine& engine, DeviceEventKind kind, const PointMapper& map, int x, int y) {
    engine.devices().Push({kind, map.X(x), map.Y(y), {}, 0});
}

void PushKey(Engine& engine, DeviceEventKind kind, SDL_Keycode key) {
    engine.devices().Push({kind, 0.0f, 0.0f, SDL_GetKeyName(key), 0});
}

double SecondsSince(std::uint64_t start) {
    // The counters are subtracted as integers, before the conversion to double, so that a large
    // counter value costs no precision.
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

bool SdlHost::Open(Engine& engine) {
    if (!OpenWindow()) {
        Close(engine);
        return false;
    }
    auto backend = std::make_unique<WindowBackend>(window_);
    if (!backend->ok()) {
        Close(engine);
        return false;
    }
    // Has to come before the move below, which leaves this pointer empty.
    if (!run_.screenshotDir.empty()) backend->KeepFramesForScreenshots();
    engine.Get<RenderSystem>().SetBackend(std::move(backend));
    ReportScreen(engine);
    OpenAudio(engine);
    if (run_.frames) lastFrame_ = *run_.frames;
    if (run_.script) player_.emplace(*run_.script);
    if (!run_.screenshotDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(run_.screenshotDir, error);
    }
    // Started last, so the first frame's duration does not include the time spent opening the
    // window and the audio.
    lastPresented_ = SDL_GetPerformanceCounter();
    return true;
}

void SdlHost::ReportScreen(Engine& engine) const {
    // SDL answers a negative index on failure; the first display then stands in.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    std::vector<glm::ivec2> sizes;
    // SDL lists a display's modes largest first, once per refresh rate and pixel format.
    for (int mode = 0; mode < SDL_GetNumDisplayModes(display); ++mode) {
        SDL_DisplayMode info{};
        if (SDL_GetDisplayMode(display, mode, &info) != 0) continue;
        const glm::ivec2 size(info.w, info.h);
        // The search keeps SDL's order while dropping repeats: 1920x1080 at 60 and at 144 Hz is
        // listed once.
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
    }
    RenderSystem& render = engine.Get<RenderSystem>();
    render.SetSupportedResolutions(std::move(sizes));
    render.SetFullScreen(false);
}

void SdlHost::OpenAudio(Engine& engine) {
    auto mixer = SdlMixerBackend::Open();
    // A missing mixer does not fail Open: the game runs on with the audio system as it was.
    if (!mixer) return;
    AudioSystem& audio = engine.Get<AudioSystem>();
    audio.RecordCalls(false);
    audio.SetBackend(std::move(mixer));
    audio.UseCallbackThread(true);
}

void SdlHost::CloseAudio(Engine& engine) {
    AudioSystem* audio = engine.Find<AudioSystem>();
    if (!audio) return;
    // Reverses OpenAudio: callback thread use is switched off while the backend is still in place,
    // and only then is the backend removed.
    audio->UseCallbackThread(false);
    audio->SetBackend(nullptr);
}

bool SdlHost::OpenWindow() {
    // A scripted run is laid out as a headless one: the screen the script's taps were measured on.
    const glm::ivec2 size = run_.script ? glm::ivec2(Display::size()) : glm::ivec2(kWindowWidth, kWindowHeight);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError() + "; run with --headless");
        return false;
    }
    // Set as soon as SDL_Init succeeds, so that Close shuts SDL down even when creating the window
    // fails.
    sdlStarted_ = true;
    window_ = SDL_CreateWindow(Application::productName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.x, size.y, SDL_WINDOW_RESIZABLE);
    if (!window_) Log::Error(std::string("cannot open a window: ") + SDL_GetError());
    return window_ != nullptr;
}

void SdlHost::Close(Engine& engine) {
    // The render backend was built on window_, so it goes before the window, and SDL itself goes
    // last. Each step checks what is there and the fields are cleared, so a second call does
    // nothing more to the window or SDL.
    if (RenderSystem* render = engine.Find<RenderSystem>()) render->SetBackend(nullptr);
    CloseAudio(engine);
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
}

bool SdlHost::PlayScript(Engine& engine) {
    // Counts the frames Run has finished, so a limit of 0 ends the run before its first frame.
    // Without a limit or a script the run lasts until a quit is asked for.
    if (lastFrame_ && framesRun() >= *lastFrame_) return false;
    if (!player_) return true;
    QueuedInput input(engine, window_, run_);
    // A script that ends after 40 finished frames sets the limit to 41, leaving one frame to show
    // the effect of its last commands.
    if (!player_->PlayUntilAFrameIsDue(input, engine.config().headlessFrameTime, engine.quitRequested()) && !lastFrame_)
        lastFrame_ = framesRun() + 1;
    return true;
}

bool SdlHost::PumpEvents(Engine& engine) {
    // Comes before the polling, so that events the script pushes now are drained below and reach
    // the very next frame.
    if (!PlayScript(engine)) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Made anew for each event, because the window can be resized while the game runs.
        const PointMapper map(window_);
        // SDL_Event is a union, so `which` is read from the member that fits the event's type.
        // Events other than buttons and motion come out false: desktop keys and closing the window
        // still work during a script.
        const bool desktopMouse = (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
                                      ? event.button.which != kScriptedMouse
                                      : event.type == SDL_MOUSEMOTION && event.motion.which != kScriptedMouse;
        if (player_ && desktopMouse) continue;
        switch (event.type) {
            case SDL_QUIT: engine.RequestQuit(); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    PushPointer(engine, DeviceEventKind::PointerDown, map, event.button.x, event.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    PushPointer(engine, DeviceEventKind::PointerUp, map, event.button.x, event.button.y);
                break;
            case SDL_MOUSEMOTION:
                PushPointer(engine, DeviceEventKind::PointerMove, map, event.motion.x, event.motion.y);
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is dropped, so a held key gives a single KeyDown.
                if (!event.key.repeat) PushKey(engine, DeviceEventKind::KeyDown, event.key.keysym.sym);
                break;
            case SDL_KEYUP: PushKey(engine, DeviceEventKind::KeyUp, event.key.keysym.sym); break;
            default: break;
        }
    }
    return true;
}

double SdlHost::PaceFrame(Engine& engine) {
    double elapsed = SecondsSince(lastPresented_);
    if (elapsed < kShortestFrame) {
        // The cast rounds down to whole milliseconds: 5 ms into a frame, 11.67 ms are left and 11
        // are asked for. The sleep may also run long, so the elapsed time is measured again
        // instead of assumed.
        SDL_Delay(static_cast<Uint32>((kShortestFrame - elapsed) * 1000.0));
        elapsed = SecondsSince(lastPresented_);
    }
    lastPresented_ = SDL_GetPerformanceCounter();
    // A scripted run still waits in real time but reports the fixed step, the same one that turns
    // the script's waits in seconds into frames.
    return player_ ? engine.config().headlessFrameTime : elapsed;
}

void SdlHost::QueuedInput::Pointer(DeviceEventKind kind, float x, float y) {
    // The inverse of the mapping in PumpEvents, which turns these points back into pixels.
    // Positions land on whole points: at a factor of 2, x = 201 becomes point 101 and arrives as
    // 202.
    const PointMapper map(window_);
    SDL_Event event{};
    if (kind == DeviceEventKind::PointerMove) {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(window_);
        event.motion.which = kScriptedMouse;
        event.motion.x = map.PointX(x);
        event.motion.y = map.PointY(y);
    } else {
        const bool down = kind == DeviceEventKind::PointerDown;
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(window_);
        event.button.which = kScriptedMouse;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = map.PointX(x);
        event.button.y = map.PointY(y);
    }
    if (SDL_PushEvent(&event) < 0) Log::Warning(std::string("a scripted pointer was lost: ") + SDL_GetError());
}

void SdlHost::QueuedInput::Key(DeviceEventKind kind, const std::string& name) {
    SDL_Event event{};
    const bool down = kind == DeviceEventKind::KeyDown;
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SDL_GetWindowID(window_);
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // PumpEvents turns the key code back into a name with SDL_GetKeyName, so the script has to use
    // SDL's own key names. An unknown name is logged and nothing is pushed.
    event.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    if (event.key.keysym.sym == SDLK_UNKNOWN) Log::Warning("a scripted key SDL does not know: " + name);
    else if (SDL_PushEvent(&event) < 0) Log::Warning(std::string("a scripted key was lost: ") + SDL_GetError());
}

void SdlHost::QueuedInput::Screenshot(const std::string& name) {
    WriteScreenshot(engine_, run_.screenshotDir, name);
}

// Goes straight to the engine, not through the queue; Run checks for the request after pumping, so
// no further frame starts.
void SdlHost::QueuedInput::Quit() { engine_.RequestQuit(); }

}  // namespace engine

#include "app/Runner.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"

namespace app {
namespace {

constexpr int kDefaultHeadlessFrames = 600;
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

engine::EngineConfig ConfigFor(const RunOptions& options) {
    engine::EngineConfig config;
    config.headless = options.headless;
    config.contentRoot = options.contentDir;
    config.persistentDataPath = options.dataDir;
    return config;
}

void PushPointer(engine::DeviceEventKind kind, float x, float y) {
    engine::Engine::Current().devices().Push({kind, x, y, {}, 0});
}

void PushKey(engine::DeviceEventKind kind, const std::string& name) {
    engine::Engine::Current().devices().Push({kind, 0.0f, 0.0f, name, 0});
}

}  // namespace

int Runner::Run() {
    engine::Engine engine(ConfigFor(options_));
    auto loaded = engine.world().sceneLoaded.Add([](engine::Scene* scene, engine::LoadSceneMode) {
        engine::Log::Info("scene loaded: " + scene->name() + " (" + std::to_string(scene->rootCount()) + " objects)");
    });
    // Headless runs draw only when screenshots are asked for, through the software renderer.
    if (options_.headless && !options_.screenshotDir.empty()) engine.Get<engine::RenderSystem>().UseSoftwareBackend();
    LoadFirstScene();
    int code = 0;
    try {
        code = options_.headless ? RunHeadless() : RunWindow();
    } catch (const engine::FatalError& error) {
        engine::Log::Error(std::string("fatal: ") + error.what());
        code = 1;
    }
    engine.world().sceneLoaded.Remove(loaded);
    engine::Log::Info("ran " + std::to_string(framesRun_) + " frames");
    return code;
}

void Runner::LoadFirstScene() { engine::SceneManager::LoadSceneAsync(options_.firstScene); }

void Runner::StepHeadless(int frames) {
    engine::Engine& engine = engine::Engine::Current();
    for (int i = 0; i < frames && !engine.quitRequested(); ++i) {
        if (options_.frames && framesRun_ >= *options_.frames) return;
        engine.Step();
        ++framesRun_;
    }
}

int Runner::RunHeadless() {
    if (options_.script) RunScript();
    const int target = options_.frames.value_or(options_.script ? framesRun_ + 1 : kDefaultHeadlessFrames);
    StepHeadless(target - framesRun_);
    return 0;
}

void Runner::RunScript() {
    using Kind = ScriptCommand::Kind;
    engine::Engine& engine = engine::Engine::Current();
    for (const ScriptCommand& command : options_.script->commands()) {
        if (engine.quitRequested() || (options_.frames && framesRun_ >= *options_.frames)) return;
        switch (command.kind) {
            case Kind::WaitFrames: StepHeadless(static_cast<int>(command.amount)); break;
            case Kind::WaitSeconds:
                StepHeadless(static_cast<int>(std::ceil(command.amount / engine.config().headlessFrameTime - 1e-6)));
                break;
            case Kind::Tap:
                PushPointer(engine::DeviceEventKind::PointerDown, command.x, command.y);
                StepHeadless(1);
                PushPointer(engine::DeviceEventKind::PointerUp, command.x, command.y);
                pointerX_ = command.x;
                pointerY_ = command.y;
                break;
            case Kind::Hold:
                PushPointer(engine::DeviceEventKind::PointerDown, command.x, command.y);
                pointerHeld_ = true;
                pointerX_ = command.x;
                pointerY_ = command.y;
                break;
            case Kind::Move:
                PushPointer(engine::DeviceEventKind::PointerMove, command.x, command.y);
                pointerX_ = command.x;
                pointerY_ = command.y;
                break;
            case Kind::Release:
                PushPointer(engine::DeviceEventKind::PointerUp, pointerX_, pointerY_);
                pointerHeld_ = false;
                break;
            case Kind::Key:
                PushKey(engine::DeviceEventKind::KeyDown, command.text);
                StepHeadless(1);
                PushKey(engine::DeviceEventKind::KeyUp, command.text);
                break;
            case Kind::KeyDown: PushKey(engine::DeviceEventKind::KeyDown, command.text); break;
            case Kind::KeyUp: PushKey(engine::DeviceEventKind::KeyUp, command.text); break;
            case Kind::Screenshot: Screenshot(command.text); break;
            case Kind::Quit: engine.RequestQuit(); break;
        }
    }
}

void Runner::Screenshot(const std::string& name) {
    if (options_.screenshotDir.empty()) {
        engine::Log::Warning("screenshot '" + name + "' skipped: no --screenshots folder was given");
        return;
    }
    engine::Engine& engine = engine::Engine::Current();
    const std::filesystem::path file = options_.screenshotDir / (name + ".png");
    if (!engine.screenshotWriter || !engine.screenshotWriter(file))
        engine::Log::Warning("screenshot '" + name + "' not written: nothing is drawn");
}

int Runner::RunWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        engine::Log::Error(std::string("cannot open a window: ") + SDL_GetError() + "; run with --headless");
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow(engine::Application::productName().c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, kWindowWidth, kWindowHeight, SDL_WINDOW_RESIZABLE);
    if (!window) {
        engine::Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_Quit();
        return 1;
    }
    auto backend = std::make_unique<engine::WindowBackend>(window);
    if (!backend->ok()) {
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    engine::Engine::Current().Get<engine::RenderSystem>().SetBackend(std::move(backend));
    engine::Engine& engine = engine::Engine::Current();
    constexpr double kFrameCap = 1.0 / 60.0;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!engine.quitRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Window points to drawable pixels (they differ on high-density screens), origin bottom left.
            int width = kWindowWidth, height = kWindowHeight;
            SDL_GetWindowSize(window, &width, &height);
            const glm::vec2 pixels(engine::Display::size());
            const float toPixelsX = width > 0 ? pixels.x / static_cast<float>(width) : 1.0f;
            const float toPixelsY = height > 0 ? pixels.y / static_cast<float>(height) : 1.0f;
            const auto flipY = [&](int y) { return pixels.y - static_cast<float>(y) * toPixelsY; };
            const auto toX = [&](int x) { return static_cast<float>(x) * toPixelsX; };
            switch (event.type) {
                case SDL_QUIT: engine.RequestQuit(); break;
                case SDL_MOUSEBUTTONDOWN:
                    if (event.button.button == SDL_BUTTON_LEFT)
                        PushPointer(engine::DeviceEventKind::PointerDown, toX(event.button.x), flipY(event.button.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (event.button.button == SDL_BUTTON_LEFT)
                        PushPointer(engine::DeviceEventKind::PointerUp, toX(event.button.x), flipY(event.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    PushPointer(engine::DeviceEventKind::PointerMove, toX(event.motion.x), flipY(event.motion.y));
                    break;
                case SDL_KEYDOWN:
                    if (!event.key.repeat) PushKey(engine::DeviceEventKind::KeyDown, SDL_GetKeyName(event.key.keysym.sym));
                    break;
                case SDL_KEYUP: PushKey(engine::DeviceEventKind::KeyUp, SDL_GetKeyName(event.key.keysym.sym)); break;
                default: break;
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / frequency;
        if (elapsed < kFrameCap) {
            SDL_Delay(static_cast<Uint32>((kFrameCap - elapsed) * 1000.0));
            elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
        }
        last = SDL_GetPerformanceCounter();
        engine.Step(elapsed);
        ++framesRun_;
    }
    engine.Get<engine::RenderSystem>().SetBackend(nullptr);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace app

#pragma once
// Runner: the frame loop of the casebook program, in a window or headless.
#include <filesystem>
#include <optional>
#include <string>

#include "app/InputScript.h"

namespace app {

struct RunOptions {
    bool headless = false;
    std::optional<int> frames;  // headless: frames to run (default: to the end of the script, else 600)
    std::optional<InputScript> script;
    std::filesystem::path dataDir;
    std::filesystem::path screenshotDir;
    std::filesystem::path contentDir;
    std::string firstScene = "Scene_Boot";
};

class Runner {
public:
    explicit Runner(RunOptions options) : options_(std::move(options)) {}
    /// Returns the process exit code.
    int Run();

private:
    int RunHeadless();
    int RunWindow();
    void LoadFirstScene();
    void RunScript();
    void StepHeadless(int frames);
    void Screenshot(const std::string& name);

    RunOptions options_;
    int framesRun_ = 0;
    float pointerX_ = 0.0f;
    float pointerY_ = 0.0f;
    bool pointerHeld_ = false;
};

}  // namespace app

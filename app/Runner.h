#pragma once
// Runner: one run of the casebook program: the engine, its scene files, and the host it runs
// under, the window's or the headless one, as the command line chose.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/InputScript.h"

namespace engine {
class Host;
}

namespace app {

struct RunOptions {
    bool headless = false;
    std::optional<int> frames;  // frames to run (headless default: to the end of the script, else 600)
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
    std::unique_ptr<engine::Host> ChooseHost() const;

    RunOptions options_;
};

}  // namespace app

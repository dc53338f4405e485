// casebook: plays the demo case in a window, or runs it headless for tests and benchmarks.
//
//   casebook [--headless] [--frames N] [--script FILE] [--data-dir DIR] [--screenshots DIR]
//            [--content DIR] [--scene NAME]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/Runner.h"

namespace {

int Usage(const char* problem) {
    std::fprintf(stderr, "casebook: %s\n", problem);
    std::fprintf(stderr,
                 "usage: casebook [--headless] [--frames N] [--script FILE] [--data-dir DIR] "
                 "[--screenshots DIR] [--content DIR] [--scene NAME]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    app::RunOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && hasValue) {
            try {
                options.frames = std::stoi(argv[++i]);
            } catch (...) {
                return Usage("--frames needs a number");
            }
            if (*options.frames < 0) return Usage("--frames cannot be negative");
        } else if (arg == "--script" && hasValue) {
            const std::string file = argv[++i];
            std::string error;
            options.script = app::InputScript::Load(file, error);
            if (!options.script) return Usage((file + ": " + error).c_str());
        } else if (arg == "--data-dir" && hasValue) {
            options.dataDir = argv[++i];
        } else if (arg == "--screenshots" && hasValue) {
            options.screenshotDir = argv[++i];
        } else if (arg == "--content" && hasValue) {
            options.contentDir = argv[++i];
        } else if (arg == "--scene" && hasValue) {
            options.firstScene = argv[++i];
        } else {
            return Usage(("unknown argument " + arg).c_str());
        }
    }
    // A folder that is not there would start the game on nothing; stop before it starts.
    if (std::error_code error; !options.contentDir.empty() && !std::filesystem::is_directory(options.contentDir, error)) {
        std::fprintf(stderr, "casebook: content folder not found: %s\n", options.contentDir.string().c_str());
        return 1;
    }
    return app::Runner(std::move(options)).Run();
}

#pragma once
// Application: facts about the running game (product name, version from the build, folders),
// the target frame rate and quitting. Folders come from the current Engine's configuration:
// the persistent data folder is $XDG_DATA_HOME/casebook (or ~/.local/share/casebook) unless the
// runner was given --data-dir; streaming assets live in content/StreamingAssets.
#include <filesystem>
#include <string>

namespace engine {

enum class RuntimePlatform { Android, LinuxPlayer };

class Application {
public:
    static std::string productName();
    static std::string version();
    static std::string persistentDataPath();
    static std::string streamingAssetsPath();
    static std::filesystem::path contentPath();
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
    /// The installed user-interface language, as an English language name ("English", "German"...).
    static std::string systemLanguage();
    /// Whether the engine's own start-up splash has finished; ours has none, so always true.
    static bool IsSplashScreenFinished() { return true; }
    static bool IsHeadless();
    static void Quit();
    static bool quitRequested();
};

}  // namespace engine

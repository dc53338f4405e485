#pragma once
// ScriptInput: where a host sends what an input script does. The headless host hands it straight
// to the engine's device events; the window host pushes it into SDL's event queue, so that it
// arrives the way a player's mouse and keys do.
#include <filesystem>
#include <string>

#include "engine/core/DeviceEvents.h"

namespace engine {

class Engine;

class ScriptInput {
public:
    virtual ~ScriptInput() = default;
    /// A pointer press, move or release at screen pixels from the bottom-left corner.
    virtual void Pointer(DeviceEventKind kind, float x, float y) = 0;
    /// A key press or release, by the key's name ("Escape", "S").
    virtual void Key(DeviceEventKind kind, const std::string& name) = 0;
    /// Writes the last frame run as NAME.png.
    virtual void Screenshot(const std::string& name) = 0;
    virtual void Quit() = 0;

protected:
    /// Both hosts' screenshot: the render backend's last frame into `folder`/NAME.png, with a
    /// warning (and no file) when no folder was given or nothing is drawn.
    static void WriteScreenshot(Engine& engine, const std::filesystem::path& folder, const std::string& name);
};

}  // namespace engine

/*
 * Saves the render backend's picture as a PNG for either host; when that fails it logs a warning
 * and returns, so the script goes on.
 */
#include "engine/host/ScriptInput.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void ScriptInput::WriteScreenshot(Engine& engine, const std::filesystem::path& folder, const std::string& name) {
    // An empty folder would leave a bare file name, which means the working directory.
    if (folder.empty()) {
        Log::Warning("screenshot '" + name + "' skipped: no --screenshots folder was given");
        return;
    }
    RenderBackend* backend = engine.Get<RenderSystem>().backend();
    if (!backend || !backend->SaveScreenshot(folder / (name + ".png")))
        Log::Warning("screenshot '" + name + "' not written: nothing is drawn");
}

}  // namespace engine

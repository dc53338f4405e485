/*
 * Passes each request to the RenderSystem of the current engine and keeps no state of its own. The
 * getters have a fixed answer for when no engine is running, while SetSize goes to Engine::Current
 * without one.
 */
#include "engine/render/Display.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

glm::ivec2 Display::size() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Get<RenderSystem>().screenSize() : glm::ivec2(1920, 1080);
}

void Display::SetSize(int width, int height) {
    Engine::Current().Get<RenderSystem>().SetScreenSize({std::max(1, width), std::max(1, height)});
}

std::vector<glm::ivec2> Display::supportedResolutions() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Get<RenderSystem>().supportedResolutions() : std::vector<glm::ivec2>{{1920, 1080}};
}

bool Display::fullScreen() {
    Engine* engine = Engine::TryCurrent();
    // Counts as windowed when there is no engine.
    return engine && engine->Get<RenderSystem>().fullScreen();
}

}  // namespace engine

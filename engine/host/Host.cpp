#include "engine/host/Host.h"

#include "engine/core/Engine.h"

namespace engine {

void Host::Run(Engine& engine) {
    // Pumping may itself ask to quit (a closed window, a script's quit): no frame runs after that.
    while (!engine.quitRequested() && PumpEvents(engine) && !engine.quitRequested()) {
        engine.Step(PaceFrame(engine));
        ++framesRun_;
    }
}

}  // namespace engine

#include "engine/host/Host.h"

#include "engine/core/Engine.h"

namespace engine {

void Host::Run(Engine& engine) {
    // Pumping may itself ask to quit (a closed window, a script's quit): no frame runs after that.
    while (!engine.quitRequested() && PumpEvents(engine) && !engine.quitRequested()) {
        const double frameTime = PaceFrame(engine);
        ++framesRun_;
        engine.Step(frameTime);
    }
}

}  // namespace engine

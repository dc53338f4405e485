/*
 * Reads the engine's unscaled time on its own thread and repeats that reading elsewhere.
 */
#include "engine/audio/AudioClock.h"

#include "engine/core/Engine.h"

namespace engine {

double AudioClock::Now() {
    if (std::this_thread::get_id() == engineThread_ && Engine::TryCurrent()) last_ = Engine::Current().clock().unscaledTime;
    return last_;
}

}  // namespace engine

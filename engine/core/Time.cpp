/*
 * Reads the current engine's clock afresh on each call, casting most values to float; timeAsDouble
 * skips that cast for callers who need finer steps late in a long run.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {
const Clock& TheClock() { return Engine::Current().clock(); }
}

float Time::deltaTime() { return static_cast<float>(TheClock().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(TheClock().unscaledDeltaTime); }
float Time::timeScale() { return static_cast<float>(TheClock().timeScale); }
// Negative scales become 0, and so does NaN, because max keeps its first argument when the
// comparison fails.
void Time::setTimeScale(float scale) { Engine::Current().clock().timeScale = std::max(0.0f, scale); }
float Time::time() { return static_cast<float>(TheClock().time); }
double Time::timeAsDouble() { return TheClock().time; }
float Time::unscaledTime() { return static_cast<float>(TheClock().unscaledTime); }
float Time::fixedDeltaTime() { return static_cast<float>(TheClock().fixedDeltaTime); }
float Time::fixedTime() { return static_cast<float>(TheClock().fixedTime); }
std::uint64_t Time::frameCount() { return TheClock().frameCount; }

}  // namespace engine

#pragma once
// Time: the current engine's clocks, in seconds. deltaTime is scaled by timeScale (0 while the game
// is paused); unscaledDeltaTime is the frame's real time. The fixed step is 0.02 s of scaled time.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void setTimeScale(float scale);
    /// Scaled time since start.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float fixedDeltaTime();
    static float fixedTime();
    static std::uint64_t frameCount();
};

}  // namespace engine

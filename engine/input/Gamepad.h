#pragma once
// Gamepad: the pad the player holds, when one is present. Its layout names its family for
// glyphs ("Gamepad", "DualShockGamepad"...). Rumble and haptics drive no motor here: every call
// is recorded in `haptics` (tests read it) and the motor speeds are kept. A timed rumble sets the
// speeds and resets them once its real time has run out (counted at frame step 3); paused
// haptics keep their speeds and resume them.
#include <string>
#include <vector>

namespace engine {

class Gamepad {
public:
    explicit Gamepad(std::string layout) : layout_(std::move(layout)) {}

    const std::string& layout() const { return layout_; }

    void SetMotorSpeeds(float lowFrequency, float highFrequency);
    /// Motors at these speeds for `seconds` of real time; a negative duration keeps them running.
    void Rumble(float seconds, float lowFrequency, float highFrequency);
    void PauseHaptics();
    void ResumeHaptics();
    void ResetHaptics();

    float lowFrequency() const { return low_; }
    float highFrequency() const { return high_; }
    bool hapticsPaused() const { return paused_; }
    /// One line per call: "motors 0.2 0.5", "rumble 0.2 0.75 0.75", "pause", "resume", "reset".
    const std::vector<std::string>& haptics() const { return haptics_; }

    void Advance(float unscaledDeltaTime);

private:
    void Record(std::string line) { haptics_.push_back(std::move(line)); }

    std::string layout_;
    float low_ = 0.0f;
    float high_ = 0.0f;
    float rumbleLeft_ = -1.0f;  // negative: no timed rumble
    bool paused_ = false;
    std::vector<std::string> haptics_;
};

}  // namespace engine

/*
 * Keeps two motor speeds, a countdown and a pause flag, and logs each haptics command as text.
 * Rumble starts the countdown, and Advance has to be called regularly with real time for it to
 * end.
 */
#include "engine/input/Gamepad.h"

#include <cstdio>

namespace engine {
namespace {

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

void Gamepad::SetMotorSpeeds(float lowFrequency, float highFrequency) {
    low_ = lowFrequency;
    high_ = highFrequency;
    Record("motors " + Number(lowFrequency) + " " + Number(highFrequency));
}

void Gamepad::Rumble(float seconds, float lowFrequency, float highFrequency) {
    low_ = lowFrequency;
    high_ = highFrequency;
    rumbleLeft_ = seconds;
    Record("rumble " + Number(seconds) + " " + Number(lowFrequency) + " " + Number(highFrequency));
}

void Gamepad::PauseHaptics() {
    paused_ = true;
    Record("pause");
}

void Gamepad::ResumeHaptics() {
    paused_ = false;
    Record("resume");
}

void Gamepad::ResetHaptics() {
    low_ = high_ = 0.0f;
    rumbleLeft_ = -1.0f;
    paused_ = false;
    Record("reset");
}

void Gamepad::Advance(float unscaledDeltaTime) {
    // While paused the countdown stands still, so the remaining time survives until ResumeHaptics.
    if (rumbleLeft_ < 0.0f || paused_) return;
    rumbleLeft_ -= unscaledDeltaTime;
    // Zero counts as run out: 0.5 seconds advanced by 0.25 ends on the second call.
    if (rumbleLeft_ > 0.0f) return;
    rumbleLeft_ = -1.0f;
    low_ = high_ = 0.0f;
}

}  // namespace engine

/*
 * Keeps the state of one event instance and the calls that change it, under the mutex shared with
 * its AudioSystem. Start only marks the instance Starting and clears its voice, track and elapsed
 * time. Stopping goes through StopLocked, which either ends the instance through the system or
 * leaves it Stopping while the backend fades the voice.
 */
#include "engine/audio/AudioEventInstance.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioParameterValue::Set(float newTarget) { target = newTarget; }

void AudioParameterValue::Seek(double deltaTime) {
    if (seekSpeed <= 0.0f) {
        value = target;
        return;
    }
    const float step = seekSpeed * static_cast<float>(deltaTime);
    // The min and max keep a step from passing the target: at speed 2 over 0.25 s the step is 0.5,
    // so 0.8 moving toward 1 lands on 1, not 1.3.
    value = value < target ? std::min(target, value + step) : std::max(target, value - step);
}

void AudioEventInstance::Start() {
    std::lock_guard lock(system_->mutex_);
    if (destroyed_) return;
    if (voice_) system_->backend_->Stop(voice_, 0.0);
    voice_ = 0;
    track_.clear();
    state_ = PlaybackState::Starting;
    elapsed_ = 0.0;
    system_->RecordLocked("start", info_.path);
}

void AudioEventInstance::Stop(bool allowFadeout) {
    std::lock_guard lock(system_->mutex_);
    StopLocked(allowFadeout);
}

// Returns false when there was nothing to stop, so a second stop cannot restart a running fade. An
// instance still Starting ends at once even if a fade is allowed.
bool AudioEventInstance::StopLocked(bool allowFadeout) {
    if (state_ == PlaybackState::Stopped || state_ == PlaybackState::Stopping) return false;
    const bool fades = allowFadeout && info_.fadeOut > 0.0f && state_ != PlaybackState::Starting;
    system_->RecordLocked(fades ? "stop-fade" : "stop", info_.path);
    if (!fades) {
        system_->EndLocked(*this);
        return true;
    }
    state_ = PlaybackState::Stopping;
    stopTimer_ = info_.fadeOut;
    if (voice_) system_->backend_->Stop(voice_, info_.fadeOut);
    // The backend finishes the fade by itself; with the id forgotten, a Start during the fade does
    // not cut the old voice short.
    voice_ = 0;
    return true;
}

void AudioEventInstance::Release() {
    std::lock_guard lock(system_->mutex_);
    released_ = true;
}

PlaybackState AudioEventInstance::GetPlaybackState() const {
    std::lock_guard lock(system_->mutex_);
    return state_;
}

bool AudioEventInstance::IsPlaying() const { return GetPlaybackState() != PlaybackState::Stopped; }

void AudioEventInstance::SetParameter(const std::string& name, float value) {
    std::lock_guard lock(system_->mutex_);
    auto [it, added] = parameters_.try_emplace(name);
    if (added) {
        it->second.seekSpeed = system_->ParameterSeekSpeed(name);
        it->second.value = value;  // a first value is taken at once
    }
    // Later calls move only the target, which GetParameter reports at once while the value is
    // still seeking.
    it->second.Set(value);
    system_->RecordLocked("parameter", info_.path, name, value);
}

float AudioEventInstance::GetParameter(const std::string& name) const {
    std::lock_guard lock(system_->mutex_);
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0.0f : found->second.target;
}

void AudioEventInstance::Set3DPosition(const glm::vec3& position) {
    std::lock_guard lock(system_->mutex_);
    position_ = position;
}

glm::vec3 AudioEventInstance::Get3DPosition() const {
    std::lock_guard lock(system_->mutex_);
    return position_;
}

void AudioEventInstance::SetUserData(std::string data) {
    std::lock_guard lock(system_->mutex_);
    userData_ = std::move(data);
}

std::string AudioEventInstance::GetUserData() const {
    std::lock_guard lock(system_->mutex_);
    return userData_;
}

void AudioEventInstance::SetCallback(AudioCallback callback, unsigned mask) {
    std::lock_guard lock(system_->mutex_);
    callback_ = std::move(callback);
    mask_ = mask;
}

// The instance's own parameter hides the global one, and the current value counts, not the target.
// The caller holds the lock.
float AudioEventInstance::TrackParameter() const {
    const auto own = parameters_.find(info_.trackParameter);
    if (own != parameters_.end()) return own->second.value;
    const auto global = system_->globals_.find(info_.trackParameter);
    return global == system_->globals_.end() ? 0.0f : global->second.value;
}

}  // namespace engine

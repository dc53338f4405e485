#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

CASEBOOK_REGISTER_RECORD(AudioBank)

void AudioEventInstance::Start() {
    state_ = PlaybackState::Playing;
    elapsed_ = 0.0;
    system_->Record("start", info_.path);
}

void AudioEventInstance::Stop(bool immediate) {
    if (state_ == PlaybackState::Stopped) return;
    state_ = PlaybackState::Stopped;
    system_->Record(immediate ? "stop" : "stop-fade", info_.path);
}

void AudioEventInstance::SetParameter(const std::string& name, float value) {
    parameters_[name] = value;
    system_->Record("parameter", info_.path, name, value);
}

float AudioEventInstance::GetParameter(const std::string& name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? 0.0f : it->second;
}

bool AudioSystem::LoadBank(const std::string& name, bool) {
    if (IsBankLoaded(name)) return true;
    auto* bank = Resources::Load<AudioBank>(name);
    if (!bank) {
        Log::Error("audio bank not found: " + name);
        return false;
    }
    loadedBanks_.push_back(name);
    for (const auto& event : bank->events) events_[event.path] = event;
    Record("bank", name);
    return true;
}

bool AudioSystem::IsBankLoaded(const std::string& name) const {
    return std::find(loadedBanks_.begin(), loadedBanks_.end(), name) != loadedBanks_.end();
}

bool AudioSystem::HasEvent(const std::string& path) const { return events_.count(path) > 0; }

std::shared_ptr<AudioEventInstance> AudioSystem::CreateInstance(const std::string& path) {
    auto it = events_.find(path);
    if (it == events_.end()) {
        Log::Error("audio event not found: " + path);
        return nullptr;
    }
    std::shared_ptr<AudioEventInstance> instance(new AudioEventInstance(*this, it->second));
    live_.push_back(instance);
    return instance;
}

std::shared_ptr<AudioEventInstance> AudioSystem::PlayOneShot(const std::string& path) {
    auto instance = CreateInstance(path);
    if (!instance) return nullptr;
    instance->Start();
    instance->Release();
    return instance;
}

void AudioSystem::SetBusVolume(const std::string& bus, float volume) {
    busVolumes_[bus] = volume;
    Record("volume", bus, {}, volume);
}

float AudioSystem::GetBusVolume(const std::string& bus) const {
    auto it = busVolumes_.find(bus);
    return it == busVolumes_.end() ? 1.0f : it->second;
}

void AudioSystem::SetGlobalParameter(const std::string& name, float value) {
    globals_[name] = value;
    Record("global", {}, name, value);
}

float AudioSystem::GetGlobalParameter(const std::string& name) const {
    auto it = globals_.find(name);
    return it == globals_.end() ? 0.0f : it->second;
}

std::vector<std::string> AudioSystem::StartedPaths() const {
    std::vector<std::string> paths;
    for (const auto& call : calls_)
        if (call.what == "start") paths.push_back(call.path);
    return paths;
}

void AudioSystem::Record(std::string what, std::string path, std::string name, float value) {
    const double now = Engine::TryCurrent() ? Engine::Current().clock().unscaledTime : 0.0;
    calls_.push_back({now, std::move(what), std::move(path), std::move(name), value});
}

void AudioSystem::Tweens() {
    const double dt = Engine::Current().clock().unscaledDeltaTime;
    for (auto& instance : live_) {
        if (instance->state_ != PlaybackState::Playing || instance->info_.loop) continue;
        instance->elapsed_ += dt;
        if (instance->elapsed_ >= instance->info_.length) instance->state_ = PlaybackState::Stopped;
    }
    // Released instances that have ended, and ended ones nobody else holds, are let go.
    std::erase_if(live_, [](const std::shared_ptr<AudioEventInstance>& i) {
        return i->state_ == PlaybackState::Stopped && (i->released_ || i.use_count() == 1);
    });
}

}  // namespace engine

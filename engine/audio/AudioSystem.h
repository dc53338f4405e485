#pragma once
// AudioSystem: the audio middleware model. Banks are authored records (content/resources/Audio/
// <bank>.json, type AudioBank) that list their events and snapshots; loading a bank makes its
// events known. Event instances start, stop and end on real time (they play on while the game is
// paused), carry named parameters, and report their playback state; buses have volumes; global
// parameters have values. Nothing is heard headless: every call is recorded for tests, in order,
// with the real time it happened at.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/Fields.h"
#include "engine/data/Record.h"

namespace engine {

struct AudioEventInfo {
    std::string path;       // "event:/UI/Click" or "snapshot:/MusicPause"
    float length = 0.0f;    // seconds; 0 with loop false ends on the next update
    bool loop = false;
    static void Describe(Fields<AudioEventInfo>& f) {
        f("path", &AudioEventInfo::path);
        f("length", &AudioEventInfo::length);
        f("loop", &AudioEventInfo::loop);
    }
};

class AudioBank final : public Record {
public:
    std::vector<AudioEventInfo> events;
    static void Describe(Fields<AudioBank>& f) { f("events", &AudioBank::events); }
};

enum class PlaybackState { Playing, Sustaining, Stopped, Starting, Stopping };

struct AudioCall {
    double time;
    std::string what;   // "bank", "start", "stop", "parameter", "global", "volume"
    std::string path;
    std::string name;
    float value = 0.0f;
};

class AudioSystem;

/// One playing (or ready) event. Handles stay valid after the instance has ended.
class AudioEventInstance {
public:
    const std::string& path() const { return info_.path; }
    void Start();
    void Stop(bool immediate = true);
    void Release() { released_ = true; }
    PlaybackState playbackState() const { return state_; }
    bool isPlaying() const { return state_ == PlaybackState::Playing || state_ == PlaybackState::Starting; }
    void SetParameter(const std::string& name, float value);
    float GetParameter(const std::string& name) const;
    void Set3DPosition(float x, float y, float z) { position_[0] = x, position_[1] = y, position_[2] = z; }

private:
    friend class AudioSystem;
    AudioEventInstance(AudioSystem& system, AudioEventInfo info) : system_(&system), info_(std::move(info)) {}
    AudioSystem* system_;
    AudioEventInfo info_;
    PlaybackState state_ = PlaybackState::Stopped;
    double elapsed_ = 0.0;
    bool released_ = false;
    std::map<std::string, float> parameters_;
    float position_[3] = {0, 0, 0};
};

class AudioSystem : public EngineSystem {
public:
    /// Loads a bank by asset name; false (with an engine-log error) when there is none.
    bool LoadBank(const std::string& name, bool loadSampleData = false);
    bool IsBankLoaded(const std::string& name) const;
    bool HasEvent(const std::string& path) const;
    /// A new instance of a known event, or none (logged) for an unknown path.
    std::shared_ptr<AudioEventInstance> CreateInstance(const std::string& path);
    /// Creates and starts an instance, then lets it go: it ends by itself.
    std::shared_ptr<AudioEventInstance> PlayOneShot(const std::string& path);

    void SetBusVolume(const std::string& bus, float volume);
    float GetBusVolume(const std::string& bus) const;
    void SetGlobalParameter(const std::string& name, float value);
    float GetGlobalParameter(const std::string& name) const;

    const std::vector<AudioCall>& calls() const { return calls_; }
    /// The paths of every event started, in order.
    std::vector<std::string> StartedPaths() const;
    void Record(std::string what, std::string path, std::string name = {}, float value = 0.0f);

    /// Events advance on real time, so they run on while the game is paused.
    void Tweens() override;

private:
    std::vector<std::string> loadedBanks_;
    std::map<std::string, AudioEventInfo> events_;
    std::vector<std::shared_ptr<AudioEventInstance>> live_;
    std::map<std::string, float> busVolumes_;
    std::map<std::string, float> globals_;
    std::vector<AudioCall> calls_;
};

}  // namespace engine

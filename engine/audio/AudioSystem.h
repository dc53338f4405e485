#pragma once
// AudioSystem: the audio model. Banks are authored records (AudioBank) that make their events,
// snapshots, parameter seek speeds and audio table known; instances of those events start, stop
// (at once or with a fade-out), end and report their playback state on real time, so they play on
// while the game is paused. Buses have volumes ("bus:/SFX/Ambience" is also scaled by "bus:/SFX");
// snapshots scale buses while they run; global and per-instance parameters move toward their
// values at their seek speed; 3D events pan and fall off from the listener. Programmer sounds
// are handed to an instance by its callback, from a file or an audio-table entry.
//
// The model runs the same headless and in the window, at frame step 7 (Tweens); what it decides
// is heard through one AudioBackend: the recording one by default, SDL2_mixer in the window.
// Every call the game makes is also written to a call log for tests (RecordCalls turns it off).
//
// Threads: every method may be called from any thread (one lock guards the model). Callbacks run
// outside that lock: on the main thread after the update by default, or on the audio thread
// after UseCallbackThread(true), as a middleware runs them; FlushCallbacks waits for them.
// Bad input: an unknown bank or event is an engine-log error and gives false or none.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioBank.h"
#include "engine/audio/AudioClock.h"
#include "engine/audio/AudioEventInstance.h"
#include "engine/audio/AudioTable.h"
#include "engine/core/Engine.h"

namespace engine {

class RecordingAudioBackend;
struct Sound;

struct AudioCall {
    double time;
    std::string what;  // "bank", "start", "stop", "stop-fade", "parameter", "global", "volume", "sound"
    std::string path;
    std::string name;
    float value = 0.0f;
};

class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    /// Replaces the backend (none: the recording backend); voices already playing are not moved.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    /// The recording backend when it is the one in use, else none.
    RecordingAudioBackend* Recording();

    /// Loads a bank by asset name; false (with an engine-log error) when there is none.
    bool LoadBank(const std::string& name, bool loadSampleData = false);
    bool IsBankLoaded(const std::string& name) const;
    bool HasEvent(const std::string& path) const;
    /// A new instance of a known event, or none (logged) for an unknown path.
    std::shared_ptr<AudioEventInstance> CreateInstance(const std::string& path);
    /// Creates and starts an instance, then releases it: it ends by itself.
    std::shared_ptr<AudioEventInstance> PlayOneShot(const std::string& path);
    /// Instances that have not been destroyed yet.
    std::size_t LiveInstanceCount() const;

    /// An entry of the loaded banks' audio tables, or none.
    std::optional<AudioTableEntry> LookupAudioTable(const std::string& key) const;
    /// A sound from a file (absolute, or relative to the content folder), or none when it is not
    /// a readable WAV or OGG file.
    std::shared_ptr<Sound> CreateSound(const std::filesystem::path& file);
    std::shared_ptr<Sound> CreateSound(const AudioTableEntry& entry);

    /// Plays a sound once on `bus`, from the next audio update, as an instance of no event (its
    /// path is "sound:/" + the sound's name): it ends by itself after the sound's length, or when
    /// stopped. A null sound plays nothing and gives none.
    std::shared_ptr<AudioEventInstance> PlaySound(std::shared_ptr<Sound> sound, const std::string& bus);

    void SetBusVolume(const std::string& bus, float volume);
    float GetBusVolume(const std::string& bus) const;
    void SetGlobalParameter(const std::string& name, float value);
    /// The value last set; 0 for a parameter never set.
    float GetGlobalParameter(const std::string& name) const;
    /// The value after seeking toward what was set.
    float GetGlobalParameterFinal(const std::string& name) const;
    void SetListenerPosition(const glm::vec3& position);
    glm::vec3 GetListenerPosition() const;

    void UseCallbackThread(bool on);
    /// Returns once every callback queued so far has run.
    void FlushCallbacks();

    void RecordCalls(bool on);
    std::vector<AudioCall> Calls() const;
    /// The paths of every event started, in order.
    std::vector<std::string> StartedPaths() const;

    void Tweens() override;

private:
    friend class AudioEventInstance;
    using Pending = std::function<void()>;
    using Live = std::shared_ptr<AudioEventInstance>;

    std::vector<AudioTableEntry> TableEntries(const AudioTable& table) const;
    void RecordLocked(std::string what, std::string path, std::string name = {}, float value = 0.0f);
    void QueueCallbackLocked(AudioEventInstance& instance, AudioCallbackType type);
    void SeekGlobals(double dt);
    std::vector<Live> TakeStartingLocked();
    void AskForProgrammerSounds(const std::vector<Live>& starting);
    void BeginLocked(AudioEventInstance& instance);
    void AdvanceLocked(AudioEventInstance& instance, double dt);
    void EndLocked(AudioEventInstance& instance);
    void FollowMusicTrackLocked(AudioEventInstance& instance);
    float BusGainLocked(const std::string& bus);
    VoiceMix MixFor(AudioEventInstance& instance);
    void RemixLocked(AudioEventInstance& instance);
    void DestroyFinishedLocked();
    void Dispatch(std::vector<Pending> callbacks);
    void CallbackThreadLoop();
    double SoundLengthLocked(const std::string& file);
    std::filesystem::path Resolve(const std::filesystem::path& file) const;
    float ParameterSeekSpeed(const std::string& name) const;

    mutable std::mutex mutex_;
    std::unique_ptr<AudioBackend> backend_;
    RecordingAudioBackend* recording_ = nullptr;
    std::vector<std::string> loadedBanks_;
    std::unordered_map<std::string, AudioEventInfo> events_;
    std::unordered_map<std::string, float> seekSpeeds_;
    std::unordered_map<std::string, AudioTableEntry> table_;
    std::unordered_map<std::string, double> fileLengths_;
    std::vector<Live> live_;
    std::unordered_map<std::string, float> busVolumes_;
    std::unordered_map<std::string, float> busGains_;  // volume x snapshots x parent buses, per update
    std::unordered_map<std::string, AudioParameterValue> globals_;
    glm::vec3 listener_{0.0f};
    VoiceId nextVoice_ = 1;
    std::vector<Pending> pending_;
    bool recordCalls_ = true;
    std::vector<AudioCall> calls_;
    AudioClock clock_;

    std::thread callbackThread_;
    std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<Pending> queue_;
    bool callbackThreadBusy_ = false;
    bool stopCallbackThread_ = false;
};

}  // namespace engine

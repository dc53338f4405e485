#pragma once
// AudioEventInstance: one playing (or ready) instance of an event of a loaded bank. Handles stay
// valid after the instance has ended; an ended instance ignores Start and Stop.
//
// Every method may be called from any thread: the instance is guarded by its AudioSystem's lock.
// The callback is never run while that lock is held, so a callback may call back into the
// instance (or take a lock of its own that other code holds while calling the instance). When
// the system's callbacks run on the audio thread (AudioSystem::UseCallbackThread), the callback
// runs there; CreateProgrammerSound always runs on the main thread, in the update that starts
// the instance, because its answer decides what plays.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioBank.h"

namespace engine {

class AudioSystem;
struct Sound;

enum class PlaybackState { Playing, Sustaining, Stopped, Starting, Stopping };

enum class AudioCallbackType : unsigned {
    Started = 1u << 0,
    Stopped = 1u << 1,
    CreateProgrammerSound = 1u << 2,
    DestroyProgrammerSound = 1u << 3,
    Destroyed = 1u << 4,
    All = 0x1Fu,
};

/// Handed to the CreateProgrammerSound callback, which sets `sound`, and to DestroyProgrammerSound,
/// which receives the sound back.
struct ProgrammerSoundParameters {
    std::shared_ptr<Sound> sound;
    int subsoundIndex = -1;
};

class AudioEventInstance;
using AudioCallback = std::function<void(AudioCallbackType, AudioEventInstance&, ProgrammerSoundParameters*)>;

/// A named value that moves toward its target at a seek speed (units per second; 0 is at once).
struct AudioParameterValue {
    float value = 0.0f;
    float target = 0.0f;
    float seekSpeed = 0.0f;
    void Set(float newTarget);
    void Seek(double deltaTime);
};

class AudioEventInstance : public std::enable_shared_from_this<AudioEventInstance> {
public:
    const std::string& Path() const { return info_.path; }
    const AudioEventInfo& Info() const { return info_; }

    /// Starts (again, from the beginning); it plays from the next audio update. A released
    /// instance that has been destroyed stays stopped.
    void Start();
    /// Stops; with `allowFadeout` it fades over the event's fade-out time first.
    void Stop(bool allowFadeout = false);
    /// The instance is destroyed once it has stopped.
    void Release();
    PlaybackState GetPlaybackState() const;
    /// Starting, playing or fading out.
    bool IsPlaying() const;

    void SetParameter(const std::string& name, float value);
    /// The value last set; 0 for a parameter never set.
    float GetParameter(const std::string& name) const;
    void Set3DPosition(const glm::vec3& position);
    glm::vec3 Get3DPosition() const;

    void SetUserData(std::string data);
    std::string GetUserData() const;
    /// Called for the types in `mask` (AudioCallbackType bits).
    void SetCallback(AudioCallback callback, unsigned mask = static_cast<unsigned>(AudioCallbackType::All));

private:
    friend class AudioSystem;
    AudioEventInstance(AudioSystem& system, AudioEventInfo info) : system_(&system), info_(std::move(info)) {}

    // Called with the system's lock held.
    bool Wants(AudioCallbackType type) const { return callback_ && (mask_ & static_cast<unsigned>(type)) != 0; }
    bool StopLocked(bool allowFadeout);
    float TrackParameter() const;

    AudioSystem* system_;
    AudioEventInfo info_;
    PlaybackState state_ = PlaybackState::Stopped;
    double elapsed_ = 0.0;
    double length_ = 0.0;
    double stopTimer_ = 0.0;
    float intensity_ = 0.0f;  // snapshots: 0 (no effect) .. 1 (full effect)
    bool released_ = false;
    bool destroyed_ = false;
    std::unordered_map<std::string, AudioParameterValue> parameters_;
    glm::vec3 position_{0.0f};
    std::string userData_;
    AudioCallback callback_;
    unsigned mask_ = 0;
    std::shared_ptr<Sound> programmerSound_;
    VoiceId voice_ = 0;
    std::string track_;  // music: the file of the track playing
    VoiceMix mix_{-1.0f, 0.0f};
};

}  // namespace engine

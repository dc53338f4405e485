#pragma once
// AudioBackend: what turns the audio model's voices into sound. The model (AudioSystem) decides
// what plays, when it ends and how loud it is; a backend only starts, mixes and stops voices.
// Two exist: RecordingAudioBackend (headless and tests: no device, every voice is written down
// with its times and mix) and SdlMixerBackend (the window: SDL2_mixer decodes OGG and WAV and
// plays them, and decoded samples, on the audio device). Calls come one at a time, under the
// model's lock: from the main thread, and also from a callback on the audio thread that stops
// an instance.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct SampleBuffer;
using VoiceId = std::uint64_t;

struct VoiceMix {
    float volume = 1.0f;  // 0..1, after buses, snapshots, parameters and distance
    float pan = 0.0f;     // -1 left .. 1 right
};

struct VoiceStart {
    std::filesystem::path file;  // absolute path of the sound file; empty when `samples` are given
    std::string event;           // the event it plays for, for the record
    bool loop = false;
    std::shared_ptr<const SampleBuffer> samples;  // decoded sound to play instead of a file
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Starts a voice; a file the backend cannot play is logged and stays silent.
    virtual void Play(VoiceId voice, const VoiceStart& start, const VoiceMix& mix) = 0;
    /// Changes a playing voice's mix; an unknown or ended voice is ignored.
    virtual void SetMix(VoiceId voice, const VoiceMix& mix) = 0;
    /// Stops a voice, fading out over `fadeSeconds` (0 at once); an unknown or ended voice is ignored.
    virtual void Stop(VoiceId voice, double fadeSeconds) = 0;
};

}  // namespace engine

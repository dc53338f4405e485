#pragma once
// SdlMixerBackend: the window's backend. SDL2_mixer opens the audio device, decodes OGG and WAV
// files (each file once, kept for the run), takes decoded samples (converted once per voice and
// let go when that voice no longer plays) and mixes the voices on its channels; the model's
// volume is the channel volume and its pan the channel's left and right levels. SDL's
// SDL_AUDIODRIVER chooses the device ("disk" writes what is heard to SDL_DISKAUDIOFILE).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct SampleBuffer;

class SdlMixerBackend final : public AudioBackend {
public:
    /// Opens the audio device; none (with an engine-log warning) when there is no device.
    static std::unique_ptr<SdlMixerBackend> Open();
    ~SdlMixerBackend() override;

    void Play(VoiceId voice, const VoiceStart& start, const VoiceMix& mix) override;
    void SetMix(VoiceId voice, const VoiceMix& mix) override;
    void Stop(VoiceId voice, double fadeSeconds) override;

private:
    struct Chunk;
    SdlMixerBackend() = default;
    Chunk* Load(const std::string& file);
    Chunk* Convert(const SampleBuffer& samples);
    void ForgetFinishedSampleChunks();
    /// The channel still playing this voice, or -1.
    int ChannelOf(VoiceId voice) const;
    void ApplyMix(int channel, const VoiceMix& mix) const;

    std::unordered_map<std::string, std::unique_ptr<Chunk>> chunks_;
    std::vector<std::unique_ptr<Chunk>> sampleChunks_;
    // Which voice each channel was last given. A channel that has finished is handed out again
    // only by Play on this thread, so a stale voice never stops its successor.
    std::vector<VoiceId> channelVoices_;
};

}  // namespace engine

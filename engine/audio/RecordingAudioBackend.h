#pragma once
// RecordingAudioBackend: the headless backend. Nothing is heard and no device is opened; every
// voice the model starts is kept with its file (or the length of the samples it was given), its
// event, the real time it started and stopped at and its latest mix, so tests can assert what a
// player would have heard.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClock.h"

namespace engine {

struct HeardVoice {
    VoiceId id = 0;
    std::string file;  // file name, without folders; "" for decoded samples
    double sampleLength = 0.0;  // seconds of decoded samples it was given; 0 for a file
    std::string event;
    bool loop = false;
    double startTime = 0.0;
    double stopTime = -1.0;  // -1 while it plays
    double fade = 0.0;
    VoiceMix mix;

    bool IsPlaying() const { return stopTime < 0.0; }
};

class RecordingAudioBackend final : public AudioBackend {
public:
    void Play(VoiceId voice, const VoiceStart& start, const VoiceMix& mix) override;
    void SetMix(VoiceId voice, const VoiceMix& mix) override;
    void Stop(VoiceId voice, double fadeSeconds) override;

    const std::vector<HeardVoice>& Heard() const { return heard_; }
    /// The voices still playing, in the order they started.
    std::vector<HeardVoice> Playing() const;

private:
    HeardVoice* Find(VoiceId voice);
    AudioClock clock_;
    std::vector<HeardVoice> heard_;
    std::unordered_map<VoiceId, std::size_t> playing_;  // voice -> index in heard_
};

}  // namespace engine

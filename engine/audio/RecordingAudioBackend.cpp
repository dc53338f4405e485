/*
 * Keeps a log of voices instead of sounding them: Play appends an entry and notes its index, and
 * SetMix and Stop reach that entry through Find. Stop drops the index but leaves the entry, so
 * Heard keeps the whole history while Playing filters it by stop time. A voice that is unknown or
 * already stopped is ignored.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/Sound.h"

namespace engine {

void RecordingAudioBackend::Play(VoiceId voice, const VoiceStart& start, const VoiceMix& mix) {
    HeardVoice heard;
    heard.id = voice;
    heard.file = start.file.filename().string();
    heard.sampleLength = start.samples ? start.samples->length() : 0.0;
    heard.event = start.event;
    heard.loop = start.loop;
    heard.startTime = clock_.Now();
    heard.mix = mix;
    // The size before the push is the new entry's index. An index survives the vector's growth,
    // where a pointer would not.
    playing_[voice] = heard_.size();
    heard_.push_back(std::move(heard));
}

void RecordingAudioBackend::SetMix(VoiceId voice, const VoiceMix& mix) {
    if (HeardVoice* heard = Find(voice)) heard->mix = mix;
}

void RecordingAudioBackend::Stop(VoiceId voice, double fadeSeconds) {
    if (HeardVoice* heard = Find(voice)) {
        heard->stopTime = clock_.Now();
        heard->fade = fadeSeconds;
        playing_.erase(voice);
    }
}

std::vector<HeardVoice> RecordingAudioBackend::Playing() const {
    std::vector<HeardVoice> playing;
    for (const HeardVoice& heard : heard_)
        if (heard.IsPlaying()) playing.push_back(heard);
    return playing;
}

HeardVoice* RecordingAudioBackend::Find(VoiceId voice) {
    const auto found = playing_.find(voice);
    return found == playing_.end() ? nullptr : &heard_[found->second];
}

}  // namespace engine

/*
 * Plays voices on SDL2_mixer channels. Play turns a file or a sample buffer into a chunk, starts
 * it on a free channel and notes the voice in channelVoices_; SetMix and Stop look the channel up
 * there and do nothing once it has finished. File chunks stay cached by path, while converted ones
 * are swept at the next conversion. Open brings the device up before a backend exists, and the
 * destructor takes it down.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/audio/Sound.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 64;
constexpr int kChunkBytes = 1024;

// Appends the low `size` bytes of the value, lowest first, as RIFF stores numbers: 44100 in 4
// bytes becomes 44 AC 00 00.
void Put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// The samples as a 16-bit PCM WAV file in memory, which SDL2_mixer converts to the device's form.
std::string WavOf(const SampleBuffer& samples) {
    const auto channels = static_cast<std::uint32_t>(samples.channels);
    const auto rate = static_cast<std::uint32_t>(samples.rate);
    const auto dataBytes = static_cast<std::uint32_t>(samples.samples.size() * 2);
    std::string bytes = "RIFF";
    // The RIFF size counts what follows its own field: 36 more header bytes plus the samples.
    Put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4), Put(bytes, 1, 2), Put(bytes, channels, 2), Put(bytes, rate, 4);
    // Byte rate and frame size follow from 2 bytes per sample: 44100 Hz stereo gives 176400 bytes
    // per second and 4 bytes per frame.
    Put(bytes, rate * channels * 2, 4), Put(bytes, channels * 2, 2), Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, dataBytes, 4);
    for (const std::int16_t sample : samples.samples) Put(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

}  // namespace

struct SdlMixerBackend::Chunk {
    Mix_Chunk* chunk = nullptr;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio device: ") + SDL_GetError() + "; sounds are recorded, not heard");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkBytes) != 0) {
        Log::Warning(std::string("no audio device: ") + Mix_GetError() + "; sounds are recorded, not heard");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    // Sized by the count the mixer really allocated, so a channel number indexes it directly; 0
    // marks a channel without a voice.
    backend->channelVoices_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
    Log::Info(std::string("audio: ") + SDL_GetCurrentAudioDriver());
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    // The order matters: channels stop before their chunks are freed, and chunks are freed while
    // the mixer is still open.
    Mix_HaltChannel(-1);
    chunks_.clear();
    sampleChunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlMixerBackend::Chunk* SdlMixerBackend::Load(const std::string& file) {
    // A failed load stays in the map with a null chunk, so a bad file is tried and logged once and
    // later calls just return null.
    auto [it, added] = chunks_.try_emplace(file);
    if (added) {
        it->second = std::make_unique<Chunk>();
        it->second->chunk = Mix_LoadWAV(file.c_str());
        if (!it->second->chunk) Log::Error("cannot play sound file " + file + ": " + Mix_GetError());
    }
    return it->second->chunk ? it->second.get() : nullptr;
}

SdlMixerBackend::Chunk* SdlMixerBackend::Convert(const SampleBuffer& samples) {
    ForgetFinishedSampleChunks();
    const std::string wav = WavOf(samples);
    auto chunk = std::make_unique<Chunk>();
    // The mixer makes its own copy of the audio while loading, so `wav` may go when this returns;
    // the final 1 has it close the memory stream too.
    chunk->chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk->chunk) {
        Log::Error(std::string("cannot play decoded sound: ") + Mix_GetError());
        return nullptr;
    }
    sampleChunks_.push_back(std::move(chunk));
    return sampleChunks_.back().get();
}

// A converted chunk is freed once no channel plays it any more (a faded-out voice only then).
void SdlMixerBackend::ForgetFinishedSampleChunks() {
    // Passing -1 only asks for the channel count. Mix_Playing comes first because a finished
    // channel can still name the chunk it played last.
    std::erase_if(sampleChunks_, [](const std::unique_ptr<Chunk>& held) {
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == held->chunk) return false;
        return true;
    });
}

void SdlMixerBackend::Play(VoiceId voice, const VoiceStart& start, const VoiceMix& mix) {
    Chunk* chunk = start.samples ? Convert(*start.samples) : Load(start.file.string());
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk->chunk, start.loop ? -1 : 0);
    if (channel < 0 || static_cast<std::size_t>(channel) >= channelVoices_.size()) return;
    channelVoices_[static_cast<std::size_t>(channel)] = voice;
    ApplyMix(channel, mix);
}

void SdlMixerBackend::SetMix(VoiceId voice, const VoiceMix& mix) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) ApplyMix(channel, mix);
}

void SdlMixerBackend::Stop(VoiceId voice, double fadeSeconds) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // The voice is let go before the fade, so SetMix no longer reaches it, though the channel
    // stays busy until the fade ends. A fade that rounds to 0 ms, such as 0.0004 s, halts at once.
    channelVoices_[static_cast<std::size_t>(channel)] = 0;
    const int milliseconds = static_cast<int>(std::lround(fadeSeconds * 1000.0));
    if (milliseconds > 0)
        Mix_FadeOutChannel(channel, milliseconds);
    else
        Mix_HaltChannel(channel);
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    const auto found = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
    if (found == channelVoices_.end()) return -1;
    const int channel = static_cast<int>(found - channelVoices_.begin());
    // The table keeps a voice after its sound ran out, so the channel must also still be playing.
    return Mix_Playing(channel) ? channel : -1;
}

void SdlMixerBackend::ApplyMix(int channel, const VoiceMix& mix) const {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(mix.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    const float pan = std::clamp(mix.pan, -1.0f, 1.0f);
    const auto level = [](float f) { return static_cast<Uint8>(std::lround(255.0f * std::clamp(f, 0.0f, 1.0f))); };
    // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, and pan 0 leaves
    // both at 255.
    Mix_SetPanning(channel, level(1.0f - pan), level(1.0f + pan));
}

}  // namespace engine

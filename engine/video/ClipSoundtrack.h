#pragma once
// ClipSoundtrack: the sound of a clip file, read with FFmpeg (libavformat, libavcodec,
// libswresample) and decoded whole, at once, into 16-bit stereo samples at 44.1 kHz, ready to be
// played through the audio model beside the clip's pictures. The demo's clips are a few seconds
// long, so the whole track fits in memory and costs no work while the clip plays.
// FFmpeg's types stay inside the source file.
//
// Bad input: Decode gives none, with the reason, for a file that is missing or is not a clip, has
// no audio stream or no decoder for it, or whose sound is damaged anywhere (a soundtrack is
// played whole or not at all); it never throws.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct Sound;

class ClipSoundtrack {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    /// The clip's audio stream decoded into a sound named `name`, or none with `error` set.
    static std::shared_ptr<Sound> Decode(const std::filesystem::path& file, const std::string& name, std::string& error);
};

}  // namespace engine

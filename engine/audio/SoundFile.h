#pragma once
// SoundFile: what the audio model needs to know of a sound file without decoding it: its length
// in seconds, read from the headers of a WAV (RIFF PCM) or an Ogg Vorbis file. Anything else, or a
// damaged or missing file, has no length (nullopt); nothing is thrown.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class SoundFile {
public:
    static std::optional<double> Length(const std::filesystem::path& file);

private:
    static std::optional<double> WavLength(const std::string& bytes);
    static std::optional<double> OggLength(const std::string& bytes);
};

}  // namespace engine

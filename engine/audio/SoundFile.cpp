/*
 * Works out a sound's length from its bytes. Length reads the whole file and picks WavLength or
 * OggLength by the leading marker, not by the file's extension. Both check bounds before they
 * read, since Read32 and Read64 do not, and return nullopt where the needed numbers are missing.
 */
#include "engine/audio/SoundFile.h"

#include <cstdint>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {
namespace {

std::uint32_t Read32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Lowest byte first. The unsigned cast keeps a byte above 7F from sign-extending over the
    // others.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::uint64_t Read64(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint64_t>(Read32(bytes, at)) | (static_cast<std::uint64_t>(Read32(bytes, at + 4)) << 32);
}

}  // namespace

std::optional<double> SoundFile::Length(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0)
        return WavLength(bytes);
    if (bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0) return OggLength(bytes);
    return std::nullopt;
}

std::optional<double> SoundFile::WavLength(const std::string& bytes) {
    std::uint32_t bytesPerSecond = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = Read32(bytes, at + 4);
        if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16 && at + 24 <= bytes.size()) bytesPerSecond = Read32(bytes, at + 16);
        if (bytes.compare(at, 4, "data") == 0) {
            if (bytesPerSecond == 0) return std::nullopt;
            const std::size_t available = bytes.size() - (at + 8);
            // A size larger than the file is cut to the bytes present. 88200 bytes at 176400 per
            // second give 0.5 s.
            return static_cast<double>(std::min<std::size_t>(size, available)) / bytesPerSecond;
        }
        // RIFF pads chunks to an even length: size 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + static_cast<std::size_t>(size) + (size & 1u);
    }
    return std::nullopt;
}

std::optional<double> SoundFile::OggLength(const std::string& bytes) {
    // The first page carries the Vorbis identification header (packet type 1, then "vorbis",
    // version, channels, sample rate); the last page's granule position is the sample count.
    const std::size_t header = bytes.find("\x01vorbis");
    if (header == std::string::npos || header + 16 > bytes.size()) return std::nullopt;
    // The rate follows the 7-byte marker, 4 bytes of version and 1 of channels, hence offset 12.
    const std::uint32_t rate = Read32(bytes, header + 12);
    const std::size_t last = bytes.rfind("OggS");
    if (rate == 0 || last == std::string::npos || last + 14 > bytes.size()) return std::nullopt;
    const std::uint64_t samples = Read64(bytes, last + 6);
    // All ones is Ogg's mark for a page on which no packet ends, so it holds no position.
    if (samples == ~std::uint64_t{0}) return std::nullopt;
    return static_cast<double>(samples) / rate;
}

}  // namespace engine

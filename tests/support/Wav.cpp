/*
 * Builds a WAV file in a string, header first, with sizes computed from the sample count.
 */
#include "tests/support/Wav.h"

#include <cmath>
#include <cstdint>

namespace testsupport {

std::string Wav(double seconds, int rate) {
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string bytes;
    // Shifting writes the low byte first on any machine, as WAV requires.
    const auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    const auto put16 = [&](std::uint16_t v) { bytes.push_back(static_cast<char>(v & 0xFF)), bytes.push_back(static_cast<char>(v >> 8)); };
    bytes += "RIFF";
    // Counts everything after this field: 36 header bytes plus data, so one second at 8000 gives
    // 16036.
    put32(36 + samples * 2);
    bytes += "WAVEfmt ";
    put32(16), put16(1), put16(1), put32(static_cast<std::uint32_t>(rate)), put32(static_cast<std::uint32_t>(rate) * 2), put16(2), put16(16);
    bytes += "data";
    put32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) put16(static_cast<std::uint16_t>(std::lround(3000 * std::sin(i * 0.1))));
    return bytes;
}

}  // namespace testsupport

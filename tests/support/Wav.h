#pragma once
// Wav: small sound files for the audio tests, made in memory.
#include <string>

namespace testsupport {

/// A mono 16-bit PCM WAV file of `seconds` of a quiet tone.
std::string Wav(double seconds, int rate = 8000);

}  // namespace testsupport

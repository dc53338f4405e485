#pragma once
// Sound: a recording handed to an event instance as a programmer sound (a voice line) or played
// on its own (a clip's soundtrack): the file it plays, or samples decoded in memory, and its
// length. A programmer sound is handed over through the instance's callback and given back to the
// same callback when the instance no longer needs it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Decoded sound: interleaved signed 16-bit samples.
struct SampleBuffer {
    int rate = 0;      // sample frames per second
    int channels = 0;  // 1 or 2
    std::vector<std::int16_t> samples;
    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double length() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
};

struct Sound {
    std::string name;             // the file name or audio-table key it was made from
    std::filesystem::path file;   // absolute path; empty for samples in memory
    double length = 0.0;          // seconds
    int subsoundIndex = -1;
    std::shared_ptr<const SampleBuffer> samples;  // decoded in memory instead of a file
};

}  // namespace engine

#pragma once
// TextFile: whole-file reads and writes for the engine's own data files (no platform layer).
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class TextFile {
public:
    /// The file's bytes, or none when it cannot be opened.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    /// Writes through a temporary file and a rename, so a failed write never leaves half a file.
    static bool Write(const std::filesystem::path& file, const std::string& contents);
    static std::string StripByteOrderMark(std::string text);
};

}  // namespace engine

#pragma once
// FileSystem: the operating system's files and folders, as the platform layer needs them.
// Every call reports failure by its result (false or none) and never throws; paths are used as
// given, so callers build them from folders they own.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileSystem {
public:
    static bool FileExists(const std::filesystem::path& file);
    static bool DirectoryExists(const std::filesystem::path& folder);
    /// Creates the folder and any missing parents; true when it exists afterwards.
    static bool CreateDirectory(const std::filesystem::path& folder);
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    /// Replaces the file through a temporary file and a rename, so a failed write keeps the old one.
    static bool WriteText(const std::filesystem::path& file, const std::string& text);
    /// Copies, replacing an existing target.
    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to);
    static bool Delete(const std::filesystem::path& file);
    /// File names in a folder, sorted; empty when the folder cannot be read.
    static std::vector<std::string> List(const std::filesystem::path& folder);
};

}  // namespace engine

/*
 * Wraps std::filesystem calls with error codes, so a failed operation comes back as false or a
 * shorter list and not as a filesystem exception. Text contents go through TextFile.
 */
#include "engine/os/FileSystem.h"

#include <algorithm>

#include "engine/data/TextFile.h"

namespace engine {

bool FileSystem::FileExists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

bool FileSystem::DirectoryExists(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

bool FileSystem::CreateDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Judged by the folder itself, because create_directories returns false for one that already
    // exists.
    return DirectoryExists(folder);
}

std::optional<std::string> FileSystem::ReadText(const std::filesystem::path& file) {
    if (!FileExists(file)) return std::nullopt;
    return TextFile::Read(file);
}

bool FileSystem::WriteText(const std::filesystem::path& file, const std::string& text) {
    return TextFile::Write(file, text);
}

bool FileSystem::Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}

bool FileSystem::Delete(const std::filesystem::path& file) {
    std::error_code error;
    // Removing a missing file is no error but returns false, so the answer is true only if
    // something was deleted.
    return std::filesystem::remove(file, error) && !error;
}

std::vector<std::string> FileSystem::List(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A missing folder gives an empty list; an error midway keeps the names found so far.
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error))
        names.push_back(it->path().filename().string());
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine

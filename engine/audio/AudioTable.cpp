/*
 * Lists a folder's sound files as table entries, without searching its subfolders.
 */
#include "engine/audio/AudioTable.h"

#include <algorithm>
#include <system_error>

#include "engine/data/TypeRegistry.h"

namespace engine {
CASEBOOK_REGISTER_RECORD(AudioTable)

std::vector<AudioTableEntry> AudioTable::FolderEntries(const std::filesystem::path& contentRoot) const {
    std::vector<AudioTableEntry> found;
    if (folder.empty()) return found;
    std::error_code error;
    // The error code replaces exceptions: a missing folder gives an empty list, and a failure
    // midway keeps the entries found so far.
    for (std::filesystem::directory_iterator it(contentRoot / folder, error), end; !error && it != end; it.increment(error)) {
        const std::filesystem::path& file = it->path();
        const std::string extension = file.extension().string();
        if (extension != ".ogg" && extension != ".wav") continue;
        found.push_back({file.stem().string(), (std::filesystem::path(folder) / file.filename()).generic_string()});
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return found;
}

}  // namespace engine

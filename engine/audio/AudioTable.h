#pragma once
// AudioTable: the recordings that programmer sounds are looked up in by key (voice lines). An
// entry names its file (relative to the content folder) and may give its length in seconds; 0
// takes the file's own length. A table may also name a folder (relative to the content folder):
// every WAV or OGG file in it is an entry keyed by its file name without the extension, so
// recordings made at build time need no list; an entry written out wins over a file of its key.
// A folder that does not exist adds nothing (logged when the bank is loaded).
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/data/Record.h"

namespace engine {

struct AudioTableEntry {
    std::string key;
    std::string file;
    float length = 0.0f;
    int subsoundIndex = -1;
    static void Describe(Fields<AudioTableEntry>& f) {
        f("key", &AudioTableEntry::key);
        f("file", &AudioTableEntry::file);
        f("length", &AudioTableEntry::length);
        f("subsoundIndex", &AudioTableEntry::subsoundIndex);
    }
};

class AudioTable final : public Record {
public:
    std::vector<AudioTableEntry> entries;
    std::string folder;  // "" none
    static void Describe(Fields<AudioTable>& f) {
        f("entries", &AudioTable::entries);
        f("folder", &AudioTable::folder);
    }
    /// The entries of the folder's sound files, found in `contentRoot`, in file-name order.
    std::vector<AudioTableEntry> FolderEntries(const std::filesystem::path& contentRoot) const;
};

}  // namespace engine

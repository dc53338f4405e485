#pragma once
// AudioTable: the recordings that programmer sounds are looked up in by key (voice lines). An
// entry names its file (relative to the content folder) and may give its length in seconds; 0
// takes the file's own length.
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
    static void Describe(Fields<AudioTable>& f) { f("entries", &AudioTable::entries); }
};

}  // namespace engine

#pragma once
// ResourceDatabase: the authored records and text assets under content/resources/.
//
// A file's asset name is its name without extension; "Bools/Flags/b_seen.json" is the record
// "b_seen" in the resource folder "Bools". A .json file holds one record {"type": ..., "fields":
// {...}}; any other file is a TextAsset (UTF-8, a byte-order mark removed). Records load on first
// use and stay shared: the same asset name gives the same object. LoadAll walks a folder and
// its sub-folders in path order. A bad file logs an error naming the file and loads as none; a
// bad field logs an error naming the file and the field, and the rest of the record loads.
// Two files with one asset name: the first in path order wins and the clash is logged. The
// folder is indexed once, at the first lookup: content does not change while the game runs.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/Record.h"

namespace engine {

class ResourceDatabase : public EngineSystem {
public:
    Record* Load(std::string_view assetName);
    TextAsset* LoadText(std::string_view assetName);
    /// Every record or text asset under a resource folder (and its sub-folders), in path order.
    std::vector<Record*> LoadFolder(std::string_view folder);

    /// Adds an in-memory record file, as if it were in content/resources/<relativePath>.
    void AddVirtualFile(const std::string& relativePath, std::string contents);
    std::filesystem::path root() const;

private:
    struct Entry {
        std::string relativePath;  // with '/' separators
        std::filesystem::path file;
        bool isVirtual = false;
        std::string contents;
    };
    void EnsureIndexed();
    void IndexEntry(Entry entry);
    Record* LoadEntry(const Entry& entry);
    std::unique_ptr<Record> ReadRecord(const Entry& entry, const std::string& assetName);

    bool indexed_ = false;
    std::map<std::string, Entry, std::less<>> byName_;
    std::map<std::string, std::string, std::less<>> byPath_;  // relative path -> asset name
    std::map<std::string, std::unique_ptr<Record>, std::less<>> loaded_;
    std::vector<std::string> loading_;
};

/// The static face of the resource database, for game code.
class Resources {
public:
    template <class T>
    static T* Load(std::string_view assetName) {
        return dynamic_cast<T*>(Engine::Current().Get<ResourceDatabase>().Load(assetName));
    }
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> typed;
        for (Record* record : Engine::Current().Get<ResourceDatabase>().LoadFolder(folder))
            if (auto* t = dynamic_cast<T*>(record)) typed.push_back(t);
        return typed;
    }
};

}  // namespace engine

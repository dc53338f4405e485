/*
 * Finds authored files by asset name and turns them into shared records on first use. The index is
 * built once from the sorted folder, and virtual files join it later; byName_ serves single loads
 * and byPath_ serves folder walks. Load looks in loaded_ first, then hands the indexed entry to
 * LoadEntry, which creates the record, caches it, reads its fields, runs the deferred fixups and
 * calls OnLoaded. loaded_ owns the records, so callers get plain pointers.
 */
#include "engine/data/ResourceDatabase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/TextFile.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

namespace detail {
Record* LoadRecordForField(std::string_view assetName) {
    return Engine::Current().Get<ResourceDatabase>().Load(assetName);
}
}  // namespace detail

std::filesystem::path ResourceDatabase::root() const { return Engine::Current().contentRoot() / "resources"; }

void ResourceDatabase::EnsureIndexed() {
    if (indexed_) return;
    // Set before the scan, so a missing folder counts as indexed and is not looked for again.
    indexed_ = true;
    const std::filesystem::path base = root();
    std::error_code error;
    if (!std::filesystem::is_directory(base, error)) return;
    std::vector<Entry> entries;
    for (auto it = std::filesystem::recursive_directory_iterator(base, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file()) continue;
        entries.push_back({std::filesystem::relative(it->path(), base).generic_string(), it->path(), false, {}});
    }
    // Directory iteration has no set order. Sorting makes the same file win a name clash on every
    // run.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.relativePath < b.relativePath; });
    for (auto& entry : entries) IndexEntry(std::move(entry));
}

void ResourceDatabase::IndexEntry(Entry entry) {
    const std::string assetName = std::filesystem::path(entry.relativePath).stem().string();
    auto existing = byName_.find(assetName);
    if (existing != byName_.end()) {
        Log::Error("two resources are named '" + assetName + "': " + existing->second.relativePath + " and " +
                   entry.relativePath + "; the first is used");
        return;
    }
    // The path is used here before the next line moves the entry away. An entry that lost a name
    // clash has returned already, so it is in neither map and LoadFolder does not see it.
    byPath_[entry.relativePath] = assetName;
    byName_.emplace(assetName, std::move(entry));
}

void ResourceDatabase::AddVirtualFile(const std::string& relativePath, std::string contents) {
    // Files on disk are indexed first, so they win a name clash with a virtual file.
    EnsureIndexed();
    IndexEntry({relativePath, {}, true, std::move(contents)});
}

Record* ResourceDatabase::Load(std::string_view assetName) {
    // This may return a record whose fields are still being read, which is how a cycle of records
    // ends. A failed load is not cached: the next call tries again and logs again.
    if (auto it = loaded_.find(assetName); it != loaded_.end()) return it->second.get();
    EnsureIndexed();
    auto entry = byName_.find(assetName);
    if (entry == byName_.end()) return nullptr;
    return LoadEntry(entry->second);
}

TextAsset* ResourceDatabase::LoadText(std::string_view assetName) { return dynamic_cast<TextAsset*>(Load(assetName)); }

std::vector<Record*> ResourceDatabase::LoadFolder(std::string_view folder) {
    EnsureIndexed();
    std::string prefix(folder);
    // The slash keeps the match to whole folder names: "Bools" becomes "Bools/", which does not
    // match "BoolsOld/a.json". An empty folder name matches every path.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> names;
    for (const auto& [path, name] : byPath_)
        if (path.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
    std::vector<Record*> records;
    for (const auto& name : names)
        if (Record* record = Load(name)) records.push_back(record);
    return records;
}

Record* ResourceDatabase::LoadEntry(const Entry& entry) {
    const std::string assetName = std::filesystem::path(entry.relativePath).stem().string();
    std::optional<std::string> contents =
        entry.isVirtual ? std::optional<std::string>(entry.contents) : TextFile::Read(entry.file);
    if (!contents) {
        Log::Error("resources/" + entry.relativePath + ": cannot be read");
        return nullptr;
    }
    if (std::filesystem::path(entry.relativePath).extension() != ".json") {
        auto text = std::make_unique<TextAsset>();
        text->setName(assetName);
        text->text = TextFile::StripByteOrderMark(std::move(*contents));
        return (loaded_[assetName] = std::move(text)).get();
    }

    LoadContext context("resources/" + entry.relativePath);
    Json json;
    try {
        json = Json::parse(*contents);
    } catch (const std::exception& e) {
        context.Error("json", e.what());
        return nullptr;
    }
    // On JSON that is not an object, find returns end(), so the lookup may come before the
    // is_object test.
    const auto type = json.find("type");
    if (!json.is_object() || type == json.end() || !type->is_string()) {
        context.Error("type", "a record file needs a \"type\"");
        return nullptr;
    }
    const TypeRegistry::RecordType* recordType = TypeRegistry::Instance().FindRecord(type->get<std::string>());
    if (!recordType) {
        context.Error("type", "unknown record type '" + type->get<std::string>() + "'");
        return nullptr;
    }
    std::unique_ptr<Record> created = recordType->create();
    created->setName(assetName);
    Record* record = created.get();
    // Cached before its fields are read, so records that name each other resolve.
    loaded_[assetName] = std::move(created);
    if (auto fields = json.find("fields"); fields != json.end())
        recordType->apply(*record, *fields, context, recordType->name);
    // Fixups run before OnLoaded, so it sees resolved references. In a cycle where a names b and b
    // names a, b finishes first: its OnLoaded runs while a is still reading fields, so it must not
    // rely on a being complete.
    context.RunDeferred();
    record->OnLoaded();
    return record;
}

}  // namespace engine

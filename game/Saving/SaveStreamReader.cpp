#include "game/Saving/SaveStreamReader.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "engine/format/NrbfCollections.h"
#include "engine/format/NrbfStreamReader.h"
#include "game/Saving/SaveStreamLayout.h"

namespace game {
namespace {

using engine::NrbfCollections;
using Stream = engine::NrbfStreamReader;

// The stream reader with SaveGraphReader's budget: every member of a record, element of a
// collection and byte of text read costs one unit, as it does there.
class Reader : public Stream {
public:
    Reader(std::span<const std::uint8_t> bytes, const engine::NrbfLimits& limits, std::size_t budget)
        : Stream(bytes, StreamLibrariesOf<GameSave>(), limits), budget_(budget) {}

    static Reader& Of(Stream& stream) { return static_cast<Reader&>(stream); }

    void Charge(std::size_t cost) {
        if (cost > budget_) Fail();
        budget_ -= cost;
    }
    std::string Text() {
        std::string text = String();
        Charge(text.size());
        return text;
    }

private:
    std::size_t budget_;
};

// ---- how each kind of field is read ----------------------------------------------------------
// Take<T>::Read reads a value of T where a member or an element of its type stands, as
// SaveStreamWriter's Emit<T>::Write wrote it.

template <class T>
struct Take;

template <>
struct Take<std::string> {
    static void Read(Reader& reader, std::string& out) { out = reader.Text(); }
};

template <>
struct Take<int> {
    static void Read(Reader& reader, int& out) { out = reader.Int32(); }
};

template <>
struct Take<bool> {
    static void Read(Reader& reader, bool& out) { out = reader.Bool(); }
};

template <>
struct Take<glm::vec3> {
    static void Read(Reader& reader, glm::vec3& out) { out = engine::Vector3SerializationSurrogate::SetObjectData(reader); }
};

template <class Field, SavedForm Form>
struct MemberTake;

// The count a collection record holds: as many as it has, and its version as many again.
std::size_t CheckedCount(std::int32_t count, std::int32_t again) {
    if (count < 0 || again != count) Stream::Fail();
    return static_cast<std::size_t>(count);
}

template <class Record>
    requires kIsSavedRecord<Record>
struct Take<Record> : StreamLayout<Record> {
    using StreamLayout<Record>::RecordLayout;
    static void Read(Reader& reader, Record& out) { reader.Reference(&Body, &out); }
    static void Body(Stream& stream, void* subject, std::int32_t id, std::size_t) {
        Reader& reader = Reader::Of(stream);
        Record& record = *static_cast<Record*>(subject);
        reader.ClassRecord(RecordLayout(), id);
        reader.Charge(RecordLayout().memberNames.size());
        ForEachSavedMember<Record>([&](const auto& member) {
            using Member = std::decay_t<decltype(member)>;
            MemberTake<typename Member::FieldType, Member::kForm>::Read(reader, record.*member.field);
        });
    }
};

// A list's record: its items' array (read later), its size and its version.
template <class Items>
void ReadListRecord(Reader& reader, void* subject, std::int32_t id, const StreamClassLayout& layout, Items items) {
    reader.ClassRecord(layout, id);
    const std::size_t ticket = reader.Reference(items, subject);
    const std::int32_t size = reader.Int32();
    reader.Expect(ticket, CheckedCount(size, reader.Int32()));
}

// The start of the array of a collection of `expected` entries; answers its length.
std::size_t ArrayOf(Reader& reader, std::int32_t id, const engine::NrbfType& element, std::size_t expected) {
    const std::size_t length = reader.Array(id, element);
    if (length != expected) Stream::Fail();
    reader.Charge(length);
    return length;
}

template <class T>
struct Take<std::vector<T>> : StreamLayout<std::vector<T>> {
    using StreamLayout<std::vector<T>>::ListLayout;
    static void Read(Reader& reader, std::vector<T>& out) { reader.Reference(&Body, &out); }
    static void Body(Stream& stream, void* subject, std::int32_t id, std::size_t) {
        ReadListRecord(Reader::Of(stream), subject, id, ListLayout(), &Items);
    }
    static void Items(Stream& stream, void* subject, std::int32_t id, std::size_t expected) {
        Reader& reader = Reader::Of(stream);
        auto& items = *static_cast<std::vector<T>*>(subject);
        const std::size_t length = ArrayOf(reader, id, ElementsLayout<T>::Type(), expected);
        if constexpr (std::is_same_v<T, bool>) {
            items.assign(length, false);
            for (std::size_t i = 0; i < length; ++i) items[i] = reader.Bool();
        } else {
            // Reserved in full, so that the records read later find their element where it was put.
            items.clear();
            items.reserve(length);
            for (std::size_t i = 0; i < length; ++i) Take<T>::Read(reader, items.emplace_back());
        }
    }
};

template <class Key>
void ReadComparer(Stream& stream, void*, std::int32_t id, std::size_t) {
    stream.ClassRecord(ComparerLayout<Key>::Layout(), id);
}

// The record of a map or set of `full` or `bare` layout (the bare one for an empty collection):
// its count, comparer, hash size and, when it has any, its entries' array (read later by `entries`).
void ReadHashedRecord(Reader& reader, void* subject, std::int32_t id, const StreamClassLayout& full,
                      const StreamClassLayout& bare, Stream::Body entries) {
    const bool empty = !reader.ClassRecordIs(full, id);
    if (empty) reader.ClassRecord(bare, id);
    const std::int32_t count = reader.Int32();
    reader.Reference(&ReadComparer<std::string>, nullptr);
    if (count < 0 || (count == 0) != empty || reader.Int32() != NrbfCollections::HashSizeFor(static_cast<std::size_t>(count))) {
        Stream::Fail();
    }
    if (!empty) reader.Expect(reader.Reference(entries, subject), static_cast<std::size_t>(count));
}

template <class V>
struct Take<engine::OrderedMap<std::string, V>> : StreamLayout<engine::OrderedMap<std::string, V>> {
    using Map = engine::OrderedMap<std::string, V>;
    using StreamLayout<Map>::MapLayout;
    using StreamLayout<Map>::PairLayout;
    using StreamLayout<Map>::PairArrayElement;
    static void Read(Reader& reader, Map& out) { reader.Reference(&Body, &out); }
    static void Body(Stream& stream, void* subject, std::int32_t id, std::size_t) {
        ReadHashedRecord(Reader::Of(stream), subject, id, MapLayout(false), MapLayout(true), &Pairs);
    }
    // Each entry is held by its own allocation, so the records read later find their value.
    static void Pairs(Stream& stream, void* subject, std::int32_t id, std::size_t expected) {
        Reader& reader = Reader::Of(stream);
        Map& map = *static_cast<Map*>(subject);
        const std::size_t length = ArrayOf(reader, id, PairArrayElement(), expected);
        map.reserve(length);
        for (std::size_t i = 0; i < length; ++i) {
            reader.ClassRecord(PairLayout(), reader.NextId());  // a struct, written in place
            const auto [entry, added] = map.try_emplace(reader.Text());
            if (!added) Stream::Fail();  // the graph reader tells of the key that appears twice
            Take<V>::Read(reader, entry->second);
        }
    }
};

template <>
struct Take<engine::OrderedSet<std::string>> : StreamLayout<engine::OrderedSet<std::string>> {
    using Set = engine::OrderedSet<std::string>;
    static void Read(Reader& reader, Set& out) { reader.Reference(&Body, &out); }
    static void Body(Stream& stream, void* subject, std::int32_t id, std::size_t) {
        ReadHashedRecord(Reader::Of(stream), subject, id, SetLayout(false), SetLayout(true), &Keys);
    }
    static void Keys(Stream& stream, void* subject, std::int32_t id, std::size_t expected) {
        Reader& reader = Reader::Of(stream);
        Set& set = *static_cast<Set*>(subject);
        const std::size_t length = ArrayOf(reader, id, ElementsLayout<std::string>::Type(), expected);
        set.reserve(length);
        for (std::size_t i = 0; i < length; ++i) set.insert(reader.Text());
    }
};

template <class T>
struct Take<std::optional<T>> {
    static void Read(Reader& reader, std::optional<T>& out) {
        if (!reader.Null()) Take<T>::Read(reader, out.emplace());
    }
};

// ---- the members' forms ----------------------------------------------------------------------

template <class Field, SavedForm Form>
struct MemberTake : Take<Field> {};

template <>
struct MemberTake<std::vector<int>, SavedForm::Array> {
    static void Read(Reader& reader, std::vector<int>& out) { reader.Reference(&Body, &out); }
    static void Body(Stream& stream, void* subject, std::int32_t id, std::size_t) {
        Reader& reader = Reader::Of(stream);
        auto& numbers = *static_cast<std::vector<int>*>(subject);
        const std::size_t length = reader.Array(id, ElementsLayout<int>::Type());
        reader.Charge(length);
        numbers.resize(length);
        for (int& number : numbers) number = reader.Int32();
    }
};

template <>
struct MemberTake<std::vector<std::string>, SavedForm::EmptiesAsNull> {
    using List = StreamLayout<std::vector<std::string>>;
    static void Read(Reader& reader, std::vector<std::string>& out) { reader.Reference(&Body, &out); }
    static void Body(Stream& stream, void* subject, std::int32_t id, std::size_t) {
        ReadListRecord(Reader::Of(stream), subject, id, List::ListLayout(), &Items);
    }
    // Runs of nulls are runs of empty blanks.
    static void Items(Stream& stream, void* subject, std::int32_t id, std::size_t expected) {
        Reader& reader = Reader::Of(stream);
        auto& words = *static_cast<std::vector<std::string>*>(subject);
        const std::size_t length = ArrayOf(reader, id, ElementsLayout<std::string>::Type(), expected);
        words.clear();
        words.reserve(length);
        while (words.size() < length) {
            if (const std::size_t empties = reader.Nulls(length - words.size())) words.resize(words.size() + empties);
            else words.push_back(reader.Text());
        }
    }
};

}  // namespace

std::optional<GameSave> SaveStreamReader::Read(std::span<const std::uint8_t> bytes, const engine::NrbfLimits& limits,
                                               std::size_t budget) {
    try {
        Reader reader(bytes, limits, budget);
        GameSave save;
        Take<GameSave>::Body(reader, &save, engine::NrbfStreamWriter::kRootId, 0);
        reader.Finish();
        // A flag record without a name names no flag: the graph reader leaves it out too.
        std::erase_if(save.bools, [](const StateBoolData& flag) { return flag.Name.empty(); });
        return save;
    } catch (const Stream::Unexpected&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace game

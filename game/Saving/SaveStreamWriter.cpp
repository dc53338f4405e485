/*
 * Turns one saved record into a finished byte message by choosing, at compile time, an Emit
 * specialization for each field type. Write puts a value where it stands: numbers, flags and
 * strings go in directly, while records and collections leave a reference and have their Body
 * called later with the id they were given. Bodies in turn leave references for what they hold, so
 * nesting becomes a chain of separate records. Size runs over the same data beforehand and only
 * estimates the buffer, so it need not be exact. Layouts come from the StreamLayout bases, and the
 * values written after a layout must match it in number and order.
 */
#include "game/Saving/SaveStreamWriter.h"

#include <string>
#include <utility>

#include "engine/format/NrbfCollections.h"
#include "game/Saving/SaveStreamLayout.h"

namespace game {
namespace {

using Writer = engine::NrbfStreamWriter;

// ---- how each kind of field is written -------------------------------------------------------
// Emit<T>::Write writes a value of T where a member or an element of its type (StreamLayout<T>)
// stands.

template <class T>
struct Emit;

// Emit<T>::Size is about the bytes a value takes, so the message is allocated about once (a
// large save that grows by doubling touches twice its size in fresh memory). A record start,
// an id and a reference each take a few bytes; long class layouts are written once, in the slack.
constexpr std::size_t kRecordBytes = 9;
// Added once per message in SaveStreamWriter::Write, whatever the record's size, so a tiny record
// still asks for more than 8192 bytes.
constexpr std::size_t kHeaderBytes = 8192;

// Names Emit before its specializations exist. That works because the lookup waits until a
// container type is known, so a new specialization must be declared before anything instantiates
// it.
template <class Container>
std::size_t SizeOfAll(const Container& items) {
    std::size_t size = 0;
    for (const auto& item : items) size += Emit<std::decay_t<decltype(item)>>::Size(item);
    return size;
}

template <>
struct Emit<std::string> {
    static void Write(Writer& writer, const std::string& text) { writer.String(text); }
    // An estimate: a five-byte text counts as 9 + 5 = 14 bytes.
    static std::size_t Size(const std::string& text) { return kRecordBytes + text.size(); }
};

template <>
struct Emit<int> {
    static void Write(Writer& writer, int number) { writer.Int32(number); }
    // A number is stored without a record start of its own, so it costs just its four bytes.
    static std::size_t Size(int) { return 4; }
};

template <>
struct Emit<bool> {
    static void Write(Writer& writer, bool flag) { writer.Bool(flag); }
    static std::size_t Size(bool) { return 1; }
};

template <>
struct Emit<glm::vec3> {
    static void Write(Writer& writer, const glm::vec3& vector) {
        engine::Vector3SerializationSurrogate::GetObjectData(writer, vector);
    }
    // Three four-byte floats plus a record start: 21 bytes.
    static std::size_t Size(const glm::vec3&) { return kRecordBytes + 12; }
};

// Declared early because a record's Body names it. The special forms further down must be seen
// before a Body is instantiated, which the explicit instantiations at the end of the file ensure.
template <class Field, SavedForm Form>
struct MemberEmit;

// A record of the game: a class, so written as a record of its own after the one that refers to it.
template <class Record>
    requires kIsSavedRecord<Record>
struct Emit<Record> : StreamLayout<Record> {
    using StreamLayout<Record>::RecordLayout;
    // Hands over the record's address, not a copy, so the record has to stay alive and unchanged
    // until the message is finished.
    static void Write(Writer& writer, const Record& record) { writer.Reference(&Body, &record); }
    static std::size_t Size(const Record& record) {
        // Two record starts cover the reference and the class record. A record with one int and
        // one bool counts 18 + 4 + 1 = 23 bytes. Members are sized by plain type, ignoring their
        // SavedForm, which is close enough for an estimate.
        std::size_t size = 2 * kRecordBytes;
        ForEachSavedMember<Record>([&](const auto& member) {
            using Member = std::decay_t<decltype(member)>;
            size += Emit<typename Member::FieldType>::Size(record.*member.field);
        });
        return size;
    }
    static void Body(Writer& writer, const void* subject, std::int32_t id) {
        // The subject arrives untyped because the writer takes one function signature for every
        // kind of body. The cast must name the very type whose address Write passed.
        const Record& record = *static_cast<const Record*>(subject);
        writer.ClassRecord(RecordLayout(), id);
        // Values carry no names in the stream; a reader matches them to the layout by position.
        // Members must therefore be visited in the order RecordLayout lists them.
        ForEachSavedMember<Record>([&](const auto& member) {
            using Member = std::decay_t<decltype(member)>;
            MemberEmit<typename Member::FieldType, Member::kForm>::Write(writer, record.*member.field);
        });
    }
};

// The elements of a list's or set's array: the array record and its elements.
template <class T>
struct Elements : ElementsLayout<T> {
    using ElementsLayout<T>::Type;
    template <class Container>
    static void Write(Writer& writer, const Container& items, std::int32_t id) {
        // The length goes first, and a reader takes exactly that many elements, so the loop must
        // write one for each item. An empty container gives the array record alone.
        writer.Array(id, Type(), items.size());
        for (const auto& item : items) Emit<T>::Write(writer, item);
    }
};

template <class T>
struct Emit<std::vector<T>> : StreamLayout<std::vector<T>> {
    using StreamLayout<std::vector<T>>::ListLayout;
    static void Write(Writer& writer, const std::vector<T>& items) { writer.Reference(&Body, &items); }
    // Four record starts stand for the list, its array and the references to them: three ints
    // count 36 + 12 = 48 bytes.
    static std::size_t Size(const std::vector<T>& items) { return 4 * kRecordBytes + SizeOfAll(items); }
    static void Body(Writer& writer, const void* subject, std::int32_t id) {
        const auto& items = *static_cast<const std::vector<T>*>(subject);
        writer.ClassRecord(ListLayout(), id);
        // The array is a second object made from the same vector, so the subject is the same and
        // only the function differs.
        writer.Reference(&Items, subject);
        writer.Int32(static_cast<std::int32_t>(items.size()));
        // A .NET list stores its array, its size and a version counter. The version takes the
        // count too, so three elements give 3 and 3, as in a list filled by three Adds.
        writer.Int32(static_cast<std::int32_t>(items.size()));
    }
    static void Items(Writer& writer, const void* subject, std::int32_t id) {
        Elements<T>::Write(writer, *static_cast<const std::vector<T>*>(subject), id);
    }
};

template <class Key>
struct Comparer {
    // A comparer has no state: the subject is ignored, callers pass null, and no values follow the
    // layout.
    static void Body(Writer& writer, const void*, std::int32_t id) { writer.ClassRecord(ComparerLayout<Key>::Layout(), id); }
};

template <class V>
struct Emit<engine::OrderedMap<std::string, V>> : StreamLayout<engine::OrderedMap<std::string, V>> {
    using Map = engine::OrderedMap<std::string, V>;
    using StreamLayout<Map>::MapLayout;
    using StreamLayout<Map>::PairLayout;
    using StreamLayout<Map>::PairArrayElement;
    static void Write(Writer& writer, const Map& map) { writer.Reference(&Body, &map); }
    static std::size_t Size(const Map& map) {
        std::size_t size = 6 * kRecordBytes;
        // A map with the one entry "ab" = 5 counts 54 + 9 + 11 + 4 = 78 bytes.
        for (const auto& [key, value] : map) size += kRecordBytes + Emit<std::string>::Size(key) + Emit<V>::Size(value);
        return size;
    }
    static void Body(Writer& writer, const void* subject, std::int32_t id) {
        const Map& map = *static_cast<const Map*>(subject);
        // An empty map has no pair array, so its layout must leave that member out. This test and
        // the one before the Pairs reference have to agree, or a reader would lose its place in
        // the stream.
        writer.ClassRecord(MapLayout(map.empty()), id);
        writer.Int32(static_cast<std::int32_t>(map.size()));
        writer.Reference(&Comparer<std::string>::Body, nullptr);
        writer.Int32(engine::NrbfCollections::HashSizeFor(map.size()));
        if (!map.empty()) writer.Reference(&Pairs, subject);
    }
    static void Pairs(Writer& writer, const void* subject, std::int32_t id) {
        const Map& map = *static_cast<const Map*>(subject);
        writer.Array(id, PairArrayElement(), map.size());
        for (const auto& [key, value] : map) {
            // No reference hands the pair an id, so it takes the next free one here, once per
            // entry.
            writer.ClassRecord(PairLayout(), writer.NextId());  // a struct, written in place
            writer.String(key);
            // A value that is itself a record or collection leaves just a reference here; its body
            // comes after this array.
            Emit<V>::Write(writer, value);
        }
    }
};

template <>
struct Emit<engine::OrderedSet<std::string>> : StreamLayout<engine::OrderedSet<std::string>> {
    using Set = engine::OrderedSet<std::string>;
    static void Write(Writer& writer, const Set& set) { writer.Reference(&Body, &set); }
    static std::size_t Size(const Set& set) { return 6 * kRecordBytes + SizeOfAll(set); }
    static void Body(Writer& writer, const void* subject, std::int32_t id) {
        const Set& set = *static_cast<const Set*>(subject);
        // As with maps, the layout for an empty set lacks the array member, matching the skipped
        // Keys reference below.
        writer.ClassRecord(SetLayout(set.empty()), id);
        writer.Int32(static_cast<std::int32_t>(set.size()));
        writer.Reference(&Comparer<std::string>::Body, nullptr);
        writer.Int32(engine::NrbfCollections::HashSizeFor(set.size()));
        if (!set.empty()) writer.Reference(&Keys, subject);
    }
    static void Keys(Writer& writer, const void* subject, std::int32_t id) {
        Elements<std::string>::Write(writer, *static_cast<const Set*>(subject), id);
    }
};

// A store the save may lack: null when it is missing.
template <class T>
struct Emit<std::optional<T>> {
    // Suits types written as references, since null can stand in for those; a plain int or bool
    // member has no null form in the stream. The null itself takes one byte.
    static void Write(Writer& writer, const std::optional<T>& store) {
        if (store) Emit<T>::Write(writer, *store);
        else writer.Null();
    }
    static std::size_t Size(const std::optional<T>& store) { return store ? Emit<T>::Size(*store) : 1; }
};

// ---- the members' forms ----------------------------------------------------------------------

template <class Field, SavedForm Form>
struct MemberEmit : Emit<Field> {};

template <>
struct MemberEmit<std::vector<int>, SavedForm::Array> {
    // In this form the numbers are a bare array: the reference leads straight to the elements,
    // with no list record, size or version between.
    static void Write(Writer& writer, const std::vector<int>& numbers) { writer.Reference(&Body, &numbers); }
    static void Body(Writer& writer, const void* subject, std::int32_t id) {
        Elements<int>::Write(writer, *static_cast<const std::vector<int>*>(subject), id);
    }
};

// Keeps the same list record as the plain form and changes only the array: its Write, Body and
// Items hide the inherited ones, so the reference reaches this Items.
template <>
struct MemberEmit<std::vector<std::string>, SavedForm::EmptiesAsNull> : MemberEmit<std::vector<std::string>, SavedForm::Plain> {
    using List = Emit<std::vector<std::string>>;
    static void Write(Writer& writer, const std::vector<std::string>& words) { writer.Reference(&Body, &words); }
    static void Body(Writer& writer, const void* subject, std::int32_t id) {
        const auto& words = *static_cast<const std::vector<std::string>*>(subject);
        writer.ClassRecord(List::ListLayout(), id);
        writer.Reference(&Items, subject);
        writer.Int32(static_cast<std::int32_t>(words.size()));
        writer.Int32(static_cast<std::int32_t>(words.size()));
    }
    // Runs of empty blanks are runs of nulls, packed as the runtime packs them.
    static void Items(Writer& writer, const void* subject, std::int32_t id) {
        const auto& words = *static_cast<const std::vector<std::string>*>(subject);
        // The length counts the blanks too, because each null fills a slot.
        writer.Array(id, Elements<std::string>::Type(), words.size());
        // Both branches move i forward, so the loop ends. For {"a", "", "", "b"} it writes "a",
        // one run of two nulls and "b", filling all four slots.
        for (std::size_t i = 0; i < words.size();) {
            std::size_t empties = 0;
            while (i + empties < words.size() && words[i + empties].empty()) ++empties;
            if (empties > 0) {
                writer.Nulls(empties);
                i += empties;
            } else {
                writer.String(words[i++]);
            }
        }
    }
};

}  // namespace

// Nothing refers to the root, so its Body is called directly with the fixed root id instead of
// through a reference. The record must outlive the Finish call, as the writer holds addresses into
// it.
template <class Record>
std::vector<std::uint8_t> SaveStreamWriter::Write(const Record& record) {
    Writer writer(StreamLibrariesOf<Record>(), kHeaderBytes + Emit<Record>::Size(record));
    Emit<Record>::Body(writer, &record, Writer::kRootId);
    return writer.Finish();
}

// The template's body lives in this file, so another file can only link against the record types
// listed here. A new root type needs its own line.
template std::vector<std::uint8_t> SaveStreamWriter::Write(const GameSave&);
template std::vector<std::uint8_t> SaveStreamWriter::Write(const InstanceSave&);
template std::vector<std::uint8_t> SaveStreamWriter::Write(const NPCUnitData&);
template std::vector<std::uint8_t> SaveStreamWriter::Write(const PushableUnitData&);
template std::vector<std::uint8_t> SaveStreamWriter::Write(const OnEnterData&);
template std::vector<std::uint8_t> SaveStreamWriter::Write(const DoorSaveData&);
template std::vector<std::uint8_t> SaveStreamWriter::Write(const StateBoolData&);
template std::vector<std::uint8_t> SaveStreamWriter::Write(const DeductionWorkSave&);
template std::vector<std::uint8_t> SaveStreamWriter::Write(const SuspectCharacter&);

}  // namespace game

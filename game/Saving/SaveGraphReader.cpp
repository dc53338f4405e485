/*
 * Turns a decoded NRBF object graph into a GameSave or one of its nested records. ReadField picks
 * a FieldReader by the C++ type of the field, and the readers for records, lists, maps and
 * optionals call ReadField again for what they hold, so the recursion follows the shape of the
 * save. They share the reader's budget, charged before data is copied or space reserved, and its
 * error text, which gains a path as a failure climbs back out. A null value generally means "keep
 * the default", and the places that cannot accept one check for it first.
 */
#include "game/Saving/SaveGraphReader.h"

#include <string_view>

#include "engine/format/NrbfCollections.h"
#include "engine/format/NrbfObject.h"
#include "engine/format/Vector3SerializationSurrogate.h"
#include "game/Saving/SaveSchema.h"
#include "game/Saving/SaveTypes.h"

namespace game {

using engine::NrbfCollections;
using engine::NrbfObject;
using engine::NrbfValue;

// Testing before subtracting keeps the budget from dropping below zero: with 10 left, a cost of 10
// passes and leaves 0, and a further cost of 1 fails. Read and ReadRecord do not refill it, so
// successive reads on one reader draw on the same allowance.
bool SaveGraphReader::Charge(std::size_t cost) {
    if (cost > budget_) return Fail("the save holds more data than a file of its size can");
    budget_ -= cost;
    return true;
}

// Returns false in every case, so a reader can record the message and leave in one statement.
bool SaveGraphReader::Fail(const std::string& message) {
    error_ = message;
    return false;
}

// A nullptr has two meanings: the value was null, with no error set, or the read failed, with the
// error set. The caller tells them apart by asking the value whether it is null.
const NrbfObject* SaveGraphReader::Record(const NrbfValue& value, const char* shortName) {
    if (value.IsNull()) return nullptr;
    const NrbfObject* record = value.AsObject();
    if (!record || !SaveTypes::IsRecord(record->ClassName(), shortName)) {
        Fail(SaveTypes::Record(shortName).FullName() + " expected, found " + value.Describe());
        return nullptr;
    }
    return Charge(record->Members().size()) ? record : nullptr;
}

// Reads one field of type T out of a value; null leaves the field as it is.
template <class T>
struct FieldReader;

namespace {

template <class T>
bool ReadField(SaveGraphReader& reader, const NrbfValue& value, T& out) {
    return FieldReader<T>::Read(reader, value, out);
}

// Does the stream's member `name` stand for `member`: its own name, or for an inherited member
// the name Mono gives it, "Base+Member"?
template <class Member>
bool Names(const Member& member, std::string_view name) {
    if (name == member.name) return true;
    if (!member.declaringClass) return false;
    const std::string_view base = member.declaringClass;
    // The length test comes first, which keeps the '+' index in range and stops the two names from
    // overlapping. With a declaring class "BaseUnitData" and a member "Position", the name must
    // have 12 + 1 + 8 = 21 characters and a '+' at index 12.
    return name.size() == base.size() + 1 + std::string_view(member.name).size() && name.starts_with(base) &&
           name[base.size()] == '+' && name.ends_with(member.name);
}

}  // namespace

template <>
struct FieldReader<std::string> {
    static bool Read(SaveGraphReader& reader, const NrbfValue& value, std::string& out) {
        if (value.IsNull()) return true;
        const std::string* text = value.AsString();
        if (!text) return reader.Fail("a text expected, found " + value.Describe());
        // A text is charged each time it is copied out, so one shared text with many references
        // costs its length once per reference.
        if (!reader.Charge(text->size())) return false;
        out = *text;
        return true;
    }
};

template <>
struct FieldReader<int> {
    static bool Read(SaveGraphReader& reader, const NrbfValue& value, int& out) {
        if (value.IsNull()) return true;
        const std::optional<std::int32_t> number = value.AsInt32();
        if (!number) return reader.Fail("an Int32 expected, found " + value.Describe());
        out = *number;
        return true;
    }
};

template <>
struct FieldReader<bool> {
    static bool Read(SaveGraphReader& reader, const NrbfValue& value, bool& out) {
        if (value.IsNull()) return true;
        const std::optional<bool> flag = value.AsBool();
        if (!flag) return reader.Fail("a Boolean expected, found " + value.Describe());
        out = *flag;
        return true;
    }
};

template <>
struct FieldReader<glm::vec3> {
    static bool Read(SaveGraphReader& reader, const NrbfValue& value, glm::vec3& out) {
        if (value.IsNull()) return true;
        const std::optional<glm::vec3> vector = engine::Vector3SerializationSurrogate::SetObjectData(value);
        if (!vector) return reader.Fail("a vector expected, found " + value.Describe());
        out = *vector;
        return true;
    }
};

// A record: every member the stream holds is placed in its field; one that names no field of the
// record fails the read, so a load never reports success with a member left behind.
template <class Record>
    requires kIsSavedRecord<Record>
struct FieldReader<Record> {
    static bool Read(SaveGraphReader& reader, const NrbfValue& value, Record& out) {
        const NrbfObject* record = reader.Record(value, SaveSchema<Record>::kClass);
        // A null record succeeds and leaves the field at its default; any other nullptr is a
        // failure that Record has already described.
        if (!record) return value.IsNull();
        for (const engine::NrbfMember& member : record->Members()) {
            if (!Place(reader, member, out)) return false;
        }
        return true;
    }

    static bool Place(SaveGraphReader& reader, const engine::NrbfMember& member, Record& out) {
        bool placed = false;
        bool read = true;
        // The visit does not stop at a match, so the placed flag makes later fields return at once
        // and keeps the first result. The return inside the lambda ends one visit, not the method.
        ForEachSavedMember<Record>([&](const auto& field) {
            if (placed || !Names(field, member.name)) return;
            placed = true;
            read = ReadField(reader, member.value, out.*field.field);
        });
        if (!placed) {
            return reader.Fail("member " + member.name + " of " + SaveSchema<Record>::kClass + " has no place in the record");
        }
        // Each level puts its member name in front, so the message reads as a path. A wrong value
        // under the key "knife" in the inventory map ends as "inventory: knife: an Int32 expected,
        // found ...".
        if (!read) reader.error_ = member.name + ": " + reader.error_;
        return read;
    }
};

template <class T>
struct FieldReader<std::optional<T>> {
    static bool Read(SaveGraphReader& reader, const NrbfValue& value, std::optional<T>& out) {
        if (value.IsNull()) return true;
        // The optional is filled only after the null test, so a null map stays missing while an
        // empty one becomes present and empty. GameSave::Load relies on that difference for the
        // conversation maps.
        return ReadField(reader, value, out.emplace());
    }
};

template <class T>
struct FieldReader<std::vector<T>> {
    static bool Read(SaveGraphReader& reader, const NrbfValue& value, std::vector<T>& out) {
        if (value.IsNull()) return true;
        // The runtime's List, or a plain array (the achievement counters are an int[]).
        const auto items = value.IsArray() ? NrbfCollections::ViewArray(value) : NrbfCollections::ViewList(value);
        if (!items) return reader.Fail(items.Error());
        // Charging before the reserve means a stream that claims a huge count fails here instead
        // of causing a large allocation.
        if (!reader.Charge(items->size())) return false;
        out.clear();
        out.reserve(items->size());
        for (const NrbfValue& item : *items) {
            if (!ReadElement(reader, item, out)) return false;
        }
        return true;
    }

    static bool ReadElement(SaveGraphReader& reader, const NrbfValue& item, std::vector<T>& out) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int>) {
            // A list of values holds values only: null or anything else does not read.
            constexpr const char* kind = std::is_same_v<T, bool> ? "a Boolean" : "an Int32";
            T element{};
            // The null test has to be separate, since ReadField accepts null and would let it
            // through as 0 or false.
            if (item.IsNull() || !ReadField(reader, item, element)) {
                return reader.Fail(std::string("an element that is not ") + kind + ": " + item.Describe());
            }
            out.push_back(element);
            return true;
        } else if constexpr (std::is_same_v<T, StateBoolData>) {
            // A null flag record names no flag, so it is left out rather than loaded as a nameless flag.
            T element{};
            if (!ReadField(reader, item, element)) return false;
            // A record that is present but has an empty name is dropped as well, so the result can
            // be shorter than the list in the stream.
            if (!element.Name.empty()) out.push_back(std::move(element));
            return true;
        } else {
            // Here a null element is kept as a default one, such as an empty text, so the count
            // and order match the stream.
            T element{};
            if (!ReadField(reader, item, element)) return false;
            out.push_back(std::move(element));
            return true;
        }
    }
};

template <class V>
struct FieldReader<engine::OrderedMap<std::string, V>> {
    // The map is not cleared first, unlike the vector, so the caller should pass an empty one: a
    // key already in it is reported as appearing twice.
    static bool Read(SaveGraphReader& reader, const NrbfValue& value, engine::OrderedMap<std::string, V>& out) {
        if (value.IsNull()) return true;
        const auto entries = NrbfCollections::ViewDictionary(value);
        if (!entries) return reader.Fail(entries.Error());
        if (!reader.Charge(entries->size())) return false;
        out.reserve(entries->size());
        for (const NrbfCollections::EntryView& view : *entries) {
            // The kind of the key is checked before reading, because ReadField would turn a null
            // into an empty key without complaint.
            if (!view.key->IsString()) return reader.Fail("a key that is not a text: " + view.key->Describe());
            std::string key;
            if (!ReadField(reader, *view.key, key)) return false;
            V entry{};
            if (!ReadField(reader, *view.value, entry)) return reader.Fail(key + ": " + reader.error_);
            if (!out.try_emplace(key, std::move(entry)).second) return reader.Fail("a key that appears twice");
        }
        return true;
    }
};

template <>
struct FieldReader<engine::OrderedSet<std::string>> {
    static bool Read(SaveGraphReader& reader, const NrbfValue& value, engine::OrderedSet<std::string>& out) {
        if (value.IsNull()) return true;
        const auto items = NrbfCollections::ViewHashSet(value);
        if (!items) return reader.Fail(items.Error());
        if (!reader.Charge(items->size())) return false;
        out.reserve(items->size());
        for (const NrbfValue& item : *items) {
            if (item.IsNull()) continue;  // a null key unlocks nothing
            if (!item.IsString()) return reader.Fail("an element that is not a text: " + item.Describe());
            std::string key;
            if (!ReadField(reader, item, key)) return false;
            // The result of the insert is ignored, so a repeated text is no error here, whereas a
            // repeated map key fails the read.
            out.insert(std::move(key));
        }
        return true;
    }
};

// The target is reset first, but a failed read may leave it partly filled, so its content counts
// only when the result is true. The null root needs its own test, as ReadField would accept it and
// report an empty save as a success.
bool SaveGraphReader::Read(const NrbfValue& root, GameSave& out) {
    out = GameSave();
    error_.clear();
    if (root.IsNull()) return Fail("the root is not a GameSave but null");
    if (!root.AsObject()) return Fail(SaveTypes::Record("GameSave").FullName() + " expected, found " + root.Describe());
    return ReadField(*this, root, out);
}

// Reads one nested record on its own. The target is not reset, and a null value returns true with
// the target unchanged.
template <class Saved>
bool SaveGraphReader::ReadRecord(const NrbfValue& value, Saved& out) {
    error_.clear();
    return ReadField(*this, value, out);
}

// The template's body is in this source file, so each record type that other files read needs an
// instantiation here, or the program does not link.
template bool SaveGraphReader::ReadRecord(const NrbfValue&, InstanceSave&);
template bool SaveGraphReader::ReadRecord(const NrbfValue&, NPCUnitData&);
template bool SaveGraphReader::ReadRecord(const NrbfValue&, PushableUnitData&);
template bool SaveGraphReader::ReadRecord(const NrbfValue&, OnEnterData&);
template bool SaveGraphReader::ReadRecord(const NrbfValue&, DoorSaveData&);
template bool SaveGraphReader::ReadRecord(const NrbfValue&, StateBoolData&);
template bool SaveGraphReader::ReadRecord(const NrbfValue&, DeductionWorkSave&);
template bool SaveGraphReader::ReadRecord(const NrbfValue&, SuspectCharacter&);

}  // namespace game

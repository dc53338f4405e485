/*
 * Builds the stream's object nodes from saved records by walking each record's SaveSchema list. A
 * Write overload calls RecordValue, which asks MemberTravel for each member's declared type and
 * value; MemberTravel rests on Travel, chosen at compile time from the field's C++ type.
 * Containers convert their elements through Travel again, and a nested record re-enters
 * SaveGraphWriter::Write, so one call on a GameSave yields the whole tree. What stays between
 * calls is the cached types, shapes and class names.
 */
#include "game/Saving/SaveGraphWriter.h"

#include <memory>
#include <string>

#include "engine/format/NrbfCollections.h"
#include "engine/format/NrbfObject.h"
#include "engine/format/Vector3SerializationSurrogate.h"
#include "game/Saving/SaveSchema.h"
#include "game/Saving/SaveTypes.h"

namespace game {
namespace {

using engine::NrbfClassNamePtr;
using engine::NrbfClrType;
using engine::NrbfCollections;
using engine::NrbfEntry;
using engine::NrbfObject;
using engine::NrbfType;
using engine::NrbfValue;

// Declared ahead because Travel's container forms call Values while Values calls Travel. The name
// must be visible where those templates are defined: for a std::vector<int> argument, the later
// lookup at instantiation searches only namespace std.
template <class T>
std::vector<NrbfValue> Values(const T& container);

// ---- how each kind of field travels ----------------------------------------------------------
// The shapes join long generic type names: each is built once per field type, on first use.

template <class T>
struct Travel;

template <>
struct Travel<std::string> {
    static NrbfClrType Type() { return SaveTypes::String(); }
    static NrbfValue Value(const std::string& text) { return NrbfValue::String(text); }
};

template <>
struct Travel<int> {
    static NrbfClrType Type() { return SaveTypes::Int(); }
    static NrbfValue Value(int number) { return NrbfValue::Int32(number); }
};

template <>
struct Travel<bool> {
    static NrbfClrType Type() { return SaveTypes::Bool(); }
    static NrbfValue Value(bool flag) { return NrbfValue::Bool(flag); }
};

template <>
struct Travel<glm::vec3> {
    static NrbfClrType Type() { return SaveTypes::Vector3(); }
    static NrbfValue Value(const glm::vec3& vector) { return engine::Vector3SerializationSurrogate::GetObjectData(vector); }
};

// Chosen for a type whose SaveSchema has kMembers. A new saved record therefore needs both a
// schema and its own SaveGraphWriter::Write overload, since Value goes back through that overload
// set.
template <class Record>
    requires kIsSavedRecord<Record>
struct Travel<Record> {
    static NrbfClrType Type() { return SaveTypes::Record(SaveSchema<Record>::kClass); }
    static NrbfValue Value(const Record& record) { return SaveGraphWriter::Write(record); }
};

template <class T>
struct Travel<std::vector<T>> {
    static NrbfClrType Type() { return NrbfClrType::List(Travel<T>::Type()); }
    static const NrbfCollections::ListShape& Shape() {
        static const NrbfCollections::ListShape shape(Travel<T>::Type());
        return shape;
    }
    static NrbfValue Value(const std::vector<T>& items) { return NrbfCollections::MakeList(Shape(), Values(items)); }
};

template <class V>
struct Travel<engine::OrderedMap<std::string, V>> {
    static NrbfClrType Type() { return SaveTypes::StringMapOf(Travel<V>::Type()); }
    static const NrbfCollections::DictionaryShape& Shape() {
        static const NrbfCollections::DictionaryShape shape(SaveTypes::String(), Travel<V>::Type());
        return shape;
    }
    static NrbfValue Value(const engine::OrderedMap<std::string, V>& map) {
        std::vector<NrbfEntry> entries;
        entries.reserve(map.size());
        // Entries follow the map's iteration order, and each value converts through its own
        // Travel, so a map of records builds one nested object per key.
        for (const auto& [key, value] : map) entries.emplace_back(NrbfValue::String(key), Travel<V>::Value(value));
        return NrbfCollections::MakeDictionary(Shape(), std::move(entries));
    }
};

template <>
struct Travel<engine::OrderedSet<std::string>> {
    static NrbfClrType Type() { return NrbfClrType::HashSet(SaveTypes::String()); }
    static const NrbfCollections::HashSetShape& Shape() {
        static const NrbfCollections::HashSetShape shape(SaveTypes::String());
        return shape;
    }
    static NrbfValue Value(const engine::OrderedSet<std::string>& set) {
        return NrbfCollections::MakeHashSet(Shape(), Values(set));
    }
};

// A store the save may lack: null when it is missing.
template <class T>
struct Travel<std::optional<T>> {
    // The declared type is that of T even when the value is null, so a missing store still appears
    // as a member of its usual type.
    static NrbfClrType Type() { return Travel<T>::Type(); }
    static NrbfValue Value(const std::optional<T>& store) { return store ? Travel<T>::Value(*store) : NrbfValue::Null(); }
};

template <class T>
std::vector<NrbfValue> Values(const T& container) {
    std::vector<NrbfValue> items;
    items.reserve(container.size());
    // The element type is taken from what iteration yields. A const std::vector<bool> yields plain
    // bool, which has a Travel; iterating a non-const one would yield a proxy type that has none.
    for (const auto& item : container) items.push_back(Travel<std::decay_t<decltype(item)>>::Value(item));
    return items;
}

// ---- the members' forms ----------------------------------------------------------------------

template <class Field, SavedForm Form>
struct MemberTravel : Travel<Field> {
    // Built once for each pair of field type and form. A form without a specialisation below takes
    // this template and so travels as Plain.
    static const NrbfType& Declared() {
        static const NrbfType type = Travel<Field>::Type().MemberType();
        return type;
    }
};

// Stands alone instead of deriving from Travel, whose type and value would be those of a List. The
// declared type is read from the same shape that builds the value, so the two agree.
template <>
struct MemberTravel<std::vector<int>, SavedForm::Array> {
    static const NrbfCollections::ArrayShape& Shape() {
        static const NrbfCollections::ArrayShape shape(SaveTypes::Int());
        return shape;
    }
    static const NrbfType& Declared() { return Shape().arrayType; }
    static NrbfValue Value(const std::vector<int>& numbers) { return NrbfCollections::MakeArray(Shape(), Values(numbers)); }
};

template <>
struct MemberTravel<std::vector<std::string>, SavedForm::EmptiesAsNull> : MemberTravel<std::vector<std::string>, SavedForm::Plain> {
    static NrbfValue Value(const std::vector<std::string>& words) {
        std::vector<NrbfValue> items;
        items.reserve(words.size());
        // Only the elements change, so shape and declared type are inherited from the Plain form.
        // The words "a", "", "b" become "a", null, "b": the count and each word's position stay
        // the same.
        for (const std::string& word : words) items.push_back(word.empty() ? NrbfValue::Null() : NrbfValue::String(word));
        return NrbfCollections::MakeList(Shape(), std::move(items));
    }
};

template <class Record>
NrbfValue RecordValue(const Record& record) {
    // Looked up once per record type, so records of one type share the same class name pointer.
    static const NrbfClassNamePtr names = SaveTypes::Record(SaveSchema<Record>::kClass).RecordClass();
    auto object = NrbfObject::Make(names);
    object->Reserve(std::tuple_size_v<std::decay_t<decltype(SaveSchema<Record>::kMembers)>>);
    ForEachSavedMember<Record>([&](const auto& member) {
        using Member = std::decay_t<decltype(member)>;
        using Form = MemberTravel<typename Member::FieldType, Member::kForm>;
        // Members are added in schema order under their plain names; declaringClass plays no part
        // in writing. For NPCUnitData this adds Conversation, then Position, whose pointer to a
        // BaseUnitData member applies to the derived record as well.
        object->Add(member.name, Form::Declared(), Form::Value(record.*member.field));
    });
    return NrbfValue::Object(std::move(object));
}

}  // namespace

NrbfValue SaveGraphWriter::Write(const GameSave& save) { return RecordValue(save); }
NrbfValue SaveGraphWriter::Write(const InstanceSave& snapshot) { return RecordValue(snapshot); }
NrbfValue SaveGraphWriter::Write(const NPCUnitData& record) { return RecordValue(record); }
NrbfValue SaveGraphWriter::Write(const OnEnterData& record) { return RecordValue(record); }
NrbfValue SaveGraphWriter::Write(const DoorSaveData& record) { return RecordValue(record); }
NrbfValue SaveGraphWriter::Write(const PushableUnitData& record) { return RecordValue(record); }
NrbfValue SaveGraphWriter::Write(const StateBoolData& record) { return RecordValue(record); }
NrbfValue SaveGraphWriter::Write(const DeductionWorkSave& record) { return RecordValue(record); }
NrbfValue SaveGraphWriter::Write(const SuspectCharacter& record) { return RecordValue(record); }

}  // namespace game

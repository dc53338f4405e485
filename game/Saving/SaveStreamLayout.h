#pragma once
// SaveStreamLayout: how each kind of saved field is declared in a save stream, for the stream
// writer and the stream reader alike. StreamLayout<T>::Type() is the .NET type a field of T stands
// for; records and collections also have the class layouts their records carry, built once per
// type on first use. MemberLayout gives a member's declared type, which its form may change.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/format/NrbfClrType.h"
#include "engine/format/NrbfStreamWriter.h"
#include "engine/format/Vector3SerializationSurrogate.h"
#include "game/Saving/SaveSchema.h"
#include "game/Saving/SaveTypes.h"

namespace game {

using StreamClassLayout = engine::NrbfStreamWriter::Layout;

inline const engine::NrbfType& StreamIntType() {
    static const engine::NrbfType type = SaveTypes::Int().MemberType();
    return type;
}

template <class T>
struct StreamLayout;

template <class Field, SavedForm Form>
struct MemberLayout {
    static engine::NrbfType Declared() { return StreamLayout<Field>::Type().MemberType(); }
};

template <>
struct MemberLayout<std::vector<int>, SavedForm::Array> {
    static engine::NrbfType Declared() { return engine::NrbfClrType::ArrayOf(SaveTypes::Int()).MemberType(); }
};

template <>
struct StreamLayout<std::string> {
    static engine::NrbfClrType Type() { return SaveTypes::String(); }
};

template <>
struct StreamLayout<int> {
    static engine::NrbfClrType Type() { return SaveTypes::Int(); }
};

template <>
struct StreamLayout<bool> {
    static engine::NrbfClrType Type() { return SaveTypes::Bool(); }
};

template <>
struct StreamLayout<glm::vec3> {
    static engine::NrbfClrType Type() { return SaveTypes::Vector3(); }
};

// A record of the game: a class, written as a record of its own after the one that refers to it.
template <class Record>
    requires kIsSavedRecord<Record>
struct StreamLayout<Record> {
    static engine::NrbfClrType Type() { return SaveTypes::Record(SaveSchema<Record>::kClass); }
    static const StreamClassLayout& RecordLayout() {
        static const StreamClassLayout layout = [] {
            std::vector<std::pair<std::string, engine::NrbfType>> members;
            ForEachSavedMember<Record>([&members](const auto& member) {
                using Member = std::decay_t<decltype(member)>;
                members.emplace_back(member.name, MemberLayout<typename Member::FieldType, Member::kForm>::Declared());
            });
            return StreamClassLayout(Type().RecordClass(), std::move(members));
        }();
        return layout;
    }
};

// The array that holds a list's or set's elements.
template <class T>
struct ElementsLayout {
    static const engine::NrbfType& Type() {
        static const engine::NrbfType type = StreamLayout<T>::Type().MemberType();
        return type;
    }
};

template <class T>
struct StreamLayout<std::vector<T>> {
    static engine::NrbfClrType Type() { return engine::NrbfClrType::List(StreamLayout<T>::Type()); }
    static const StreamClassLayout& ListLayout() {
        static const StreamClassLayout layout(
            Type().RecordClass(), {{"_items", engine::NrbfClrType::ArrayOf(StreamLayout<T>::Type()).MemberType()},
                                   {"_size", StreamIntType()},
                                   {"_version", StreamIntType()}});
        return layout;
    }
};

// The comparer record every map and set carries: a class without members, one per collection.
template <class Key>
struct ComparerLayout {
    static engine::NrbfClrType Type() { return engine::NrbfClrType::DefaultComparer(StreamLayout<Key>::Type()); }
    static const StreamClassLayout& Layout() {
        static const StreamClassLayout layout(Type().RecordClass(), {});
        return layout;
    }
};

template <class V>
struct StreamLayout<engine::OrderedMap<std::string, V>> {
    static engine::NrbfClrType Type() { return SaveTypes::StringMapOf(StreamLayout<V>::Type()); }
    static engine::NrbfClrType PairType() {
        return engine::NrbfClrType::KeyValuePair(SaveTypes::String(), StreamLayout<V>::Type());
    }
    // The runtime leaves KeyValuePairs out of an empty map.
    static const StreamClassLayout& MapLayout(bool empty) {
        const auto make = [](bool withPairs) {
            std::vector<std::pair<std::string, engine::NrbfType>> members = {
                {"Version", StreamIntType()},
                {"Comparer", ComparerLayout<std::string>::Type().MemberType()},
                {"HashSize", StreamIntType()}};
            if (withPairs) members.emplace_back("KeyValuePairs", engine::NrbfClrType::ArrayOf(PairType()).MemberType());
            return StreamClassLayout(Type().RecordClass(), std::move(members));
        };
        static const StreamClassLayout full = make(true);
        static const StreamClassLayout bare = make(false);
        return empty ? bare : full;
    }
    static const StreamClassLayout& PairLayout() {
        static const StreamClassLayout layout(
            PairType().RecordClass(),
            {{"key", SaveTypes::String().MemberType()}, {"value", StreamLayout<V>::Type().MemberType()}});
        return layout;
    }
    static const engine::NrbfType& PairArrayElement() {
        static const engine::NrbfType type = PairType().MemberType();
        return type;
    }
};

template <>
struct StreamLayout<engine::OrderedSet<std::string>> {
    static engine::NrbfClrType Type() { return engine::NrbfClrType::HashSet(SaveTypes::String()); }
    // The runtime leaves Elements out of an empty set.
    static const StreamClassLayout& SetLayout(bool empty) {
        const auto make = [](bool withElements) {
            std::vector<std::pair<std::string, engine::NrbfType>> members = {
                {"Version", StreamIntType()},
                {"Comparer", ComparerLayout<std::string>::Type().MemberType()},
                {"Capacity", StreamIntType()}};
            if (withElements) {
                members.emplace_back("Elements", engine::NrbfClrType::ArrayOf(SaveTypes::String()).MemberType());
            }
            return StreamClassLayout(Type().RecordClass(), std::move(members));
        };
        static const StreamClassLayout full = make(true);
        static const StreamClassLayout bare = make(false);
        return empty ? bare : full;
    }
};

// A store the save may lack: null when it is missing.
template <class T>
struct StreamLayout<std::optional<T>> {
    static engine::NrbfClrType Type() { return StreamLayout<T>::Type(); }
};

// Every stream names the game's library; a save also names the one that holds HashSet.
template <class Record>
std::vector<std::string> StreamLibrariesOf() {
    std::vector<std::string> libraries = {engine::Vector3SerializationSurrogate::kAssembly};
    if constexpr (std::is_same_v<Record, GameSave>) libraries.emplace_back(engine::NrbfClrType::kSystemCore);
    return libraries;
}

}  // namespace game

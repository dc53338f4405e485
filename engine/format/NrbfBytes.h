#pragma once
// NrbfBytes: the byte layout of MS-NRBF records, shared by the two writers (NrbfWriter for object
// graphs, NrbfStreamWriter for writers that walk their own data): little-endian numbers,
// length-prefixed texts, the starts of records, member type information and runs of nulls.
// It lays bytes down as told; what to write, and whether it is valid, is the writers' business.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/format/NrbfRecordType.h"
#include "engine/format/NrbfType.h"

namespace engine {

class NrbfBytes {
public:
    std::vector<std::uint8_t> out;

    void Byte(std::uint8_t b) { out.push_back(b); }
    void Record(NrbfRecordType type) { Byte(static_cast<std::uint8_t>(type)); }

    template <typename T>
    void Little(T value) {
        const auto bits = static_cast<std::make_unsigned_t<T>>(value);
        std::uint8_t little[sizeof(T)];
        for (std::size_t i = 0; i < sizeof(T); ++i) little[i] = static_cast<std::uint8_t>(bits >> (8 * i));
        out.insert(out.end(), little, little + sizeof(T));
    }
    void Int32(std::int32_t value) { Little(value); }

    /// The text's length in 7-bit groups, then its UTF-8 bytes. The caller keeps texts under 2 GiB.
    void LengthPrefixed(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            std::uint8_t part = length & 0x7F;
            length >>= 7;
            if (length != 0) part |= 0x80;
            Byte(part);
        } while (length != 0);
        out.insert(out.end(), text.begin(), text.end());
    }

    void Header(std::int32_t rootId) {
        Record(NrbfRecordType::SerializedStreamHeader);
        Int32(rootId);
        Int32(-1);  // header id, as the runtime writes it
        Int32(1);   // major version
        Int32(0);   // minor version
    }

    void Library(std::int32_t id, std::string_view name) {
        Record(NrbfRecordType::BinaryLibrary);
        Int32(id);
        LengthPrefixed(name);
    }

    void String(std::int32_t id, std::string_view text) {
        Record(NrbfRecordType::BinaryObjectString);
        Int32(id);
        LengthPrefixed(text);
    }

    /// The additional type information of a member or element type; `libraryId` answers the id
    /// of a class type's library.
    template <class LibraryId>
    void TypeInfo(const NrbfType& type, const LibraryId& libraryId) {
        switch (type.Binary()) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(type.PrimitiveKind())); break;
            case NrbfBinaryType::SystemClass: LengthPrefixed(type.ClassName()); break;
            case NrbfBinaryType::Class:
                LengthPrefixed(type.ClassName());
                Int32(libraryId(type.Library()));
                break;
            default: break;
        }
    }

    /// A class record with its member names and types: `nameAt(i)` and `typeAt(i)` for each of
    /// the `count` members. A class of the core library (no library) is a system class.
    template <class NameAt, class TypeAt, class LibraryId>
    void ClassMetadata(std::int32_t id, const NrbfClassName& names, std::size_t count, const NameAt& nameAt,
                       const TypeAt& typeAt, const LibraryId& libraryId) {
        const bool system = names.library.empty();
        Record(system ? NrbfRecordType::SystemClassWithMembersAndTypes : NrbfRecordType::ClassWithMembersAndTypes);
        Int32(id);
        LengthPrefixed(names.name);
        Int32(static_cast<std::int32_t>(count));
        for (std::size_t i = 0; i < count; ++i) LengthPrefixed(nameAt(i));
        for (std::size_t i = 0; i < count; ++i) Byte(static_cast<std::uint8_t>(typeAt(i).Binary()));
        for (std::size_t i = 0; i < count; ++i) TypeInfo(typeAt(i), libraryId);
        if (!system) Int32(libraryId(names.library));
    }

    void ClassWithId(std::int32_t id, std::int32_t metadataId) {
        Record(NrbfRecordType::ClassWithId);
        Int32(id);
        Int32(metadataId);
    }

    /// The start of a single-dimensional array of `element`s, in the record the runtime uses for it.
    template <class LibraryId>
    void ArrayStart(std::int32_t id, const NrbfType& element, std::size_t length, const LibraryId& libraryId) {
        const auto count = static_cast<std::int32_t>(length);
        switch (element.Binary()) {
            case NrbfBinaryType::Primitive:
                Record(NrbfRecordType::ArraySinglePrimitive);
                Int32(id);
                Int32(count);
                Byte(static_cast<std::uint8_t>(element.PrimitiveKind()));
                return;
            case NrbfBinaryType::String:
                Record(NrbfRecordType::ArraySingleString);
                Int32(id);
                Int32(count);
                return;
            case NrbfBinaryType::Object:
                Record(NrbfRecordType::ArraySingleObject);
                Int32(id);
                Int32(count);
                return;
            default:
                Record(NrbfRecordType::BinaryArray);
                Int32(id);
                Byte(kBinaryArraySingle);
                Int32(1);  // rank
                Int32(count);
                Byte(static_cast<std::uint8_t>(element.Binary()));
                TypeInfo(element, libraryId);
                return;
        }
    }

    /// `count` nulls in a row, packed as the runtime packs them.
    void Nulls(std::size_t count) {
        if (count == 1) {
            Record(NrbfRecordType::ObjectNull);
        } else if (count <= 255) {
            Record(NrbfRecordType::ObjectNullMultiple256);
            Byte(static_cast<std::uint8_t>(count));
        } else {
            Record(NrbfRecordType::ObjectNullMultiple);
            Int32(static_cast<std::int32_t>(count));
        }
    }
};

}  // namespace engine

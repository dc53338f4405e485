#pragma once
// NrbfRecordType: the RecordTypeEnumeration of MS-NRBF, the first byte of every record.
// Shared by the writer and the reader; not needed by game code.

#include <cstdint>

namespace engine {

enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// BinaryArrayTypeEnumeration: only Single is part of our model.
constexpr std::uint8_t kBinaryArraySingle = 0;

}  // namespace engine

#pragma once
// NrbfReader: reads one MS-NRBF message, as written by NrbfWriter or by the .NET runtime's
// binary formatter, into an object graph. It accepts the records such graphs use:
// SerializedStreamHeader, BinaryLibrary, ClassWithMembersAndTypes, SystemClassWithMembersAndTypes,
// ClassWithId, BinaryObjectString, MemberReference, ObjectNull, ObjectNullMultiple(256),
// MemberPrimitiveTyped, BinaryArray (single-dimensional, zero-based), ArraySinglePrimitive,
// ArraySingleString, ArraySingleObject and MessageEnd. References resolve to shared nodes.
// Reading ends at MessageEnd: bytes after it are left unread, as the runtime's reader leaves them.
// A Boolean byte other than 0 reads as true, as the runtime reads it.
// Everything else is bad input and gives an error with the byte offset, never a crash: other
// record types, Decimal/DateTime/TimeSpan values, truncation, lengths
// that do not fit the stream or NrbfLimits, duplicate or dangling ids, reference cycles, values
// that do not fit their declared member type, and nesting deeper than NrbfLimits::maxDepth.

#include "engine/format/FormatResult.h"
#include "engine/format/NrbfLimits.h"
#include "engine/format/NrbfValue.h"

#include <cstdint>
#include <span>

namespace engine {

class NrbfReader {
public:
    static FormatResult<NrbfValue> Read(std::span<const std::uint8_t> bytes, const NrbfLimits& limits = {});
};

}  // namespace engine

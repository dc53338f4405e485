#pragma once
// NrbfWriter: turns an object graph into one MS-NRBF message (the stream of the .NET binary
// formatter): the stream header, a BinaryLibrary record for every library the graph names,
// the root and everything under it, and MessageEnd. The root must be a class record, an array
// or a string (the settings file's root). The layout is the runtime's: strings and structs in
// place, every other class record and array as a record of its own after the one that first
// refers to it, shared nodes written once and referred to by id, repeated class layouts through
// ClassWithId, runs of nulls in arrays packed (ObjectNullMultiple).
// Bad input is a graph that does not match its own declarations (a member whose value does not
// fit its declared type), a null or primitive root, a reference cycle, or nesting deeper than
// NrbfLimits::maxDepth (the reader's bounds: what we write, we can read); the result then
// carries an error that names the member, and no bytes.

#include "engine/format/FormatResult.h"
#include "engine/format/NrbfValue.h"

#include <cstdint>
#include <vector>

namespace engine {

class NrbfWriter {
public:
    static FormatResult<std::vector<std::uint8_t>> Write(const NrbfValue& root);
};

}  // namespace engine

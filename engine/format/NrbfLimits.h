#pragma once
// NrbfLimits: the bounds the MS-NRBF reader holds a stream to, so that a damaged or hostile file
// cannot exhaust the stack or memory. The writer refuses graphs deeper than maxDepth, so that
// everything we write stays readable. A game save is far inside every bound.

#include <cstddef>

namespace engine {

struct NrbfLimits {
    // Class records and arrays nested in one another (inline or through references).
    int maxDepth = 64;
    // Members and array elements of the whole stream; each costs one value in memory
    // even when the stream packs it into a few bytes (runs of nulls).
    std::size_t maxValues = std::size_t{1} << 20;
    // Bytes of string text in the graph, counting every place a shared string is referenced.
    std::size_t maxStringBytes = std::size_t{64} << 20;
};

}  // namespace engine

#pragma once
// SaveStreamReader: reads a save straight back out of the bytes SaveStreamWriter wrote, without
// an object graph between, so reading costs the same per byte for a small save and a large one.
// It follows the writer step by step (SaveStreamLayout, SaveSchema) and takes only what the
// writer writes: any other stream, a damaged one or one laid out by another writer, is left to
// the graph reader (NrbfReader and SaveGraphReader), which reads every form the runtime writes
// and says what is wrong with a stream it refuses. Where it takes a stream, it reads it as those
// two read it, within the same bounds: the same record, or none.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/format/NrbfLimits.h"
#include "game/Saving/GameSave.h"

namespace game {

class SaveStreamReader {
public:
    SaveStreamReader() = delete;

    /// The save, or none when the stream is not as the writer writes it (or breaks a bound):
    /// `limits` are the graph reader's, `budget` is SaveGraphReader's.
    static std::optional<GameSave> Read(std::span<const std::uint8_t> bytes, const engine::NrbfLimits& limits,
                                        std::size_t budget);
};

}  // namespace game

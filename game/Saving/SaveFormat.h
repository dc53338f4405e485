#pragma once
// SaveFormat: the bytes of the files the game saves: one MS-NRBF message each, whose root is a
// GameSave (the slot and the preset saves) or a single string (the settings file). Every vector
// goes through the vector surrogate. Reading holds a stream to bounds scaled to its own size,
// so a small hostile file cannot make the game allocate more than a file of that size warrants.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/format/FormatResult.h"
#include "engine/format/NrbfLimits.h"
#include "game/Saving/GameSave.h"

namespace game {

class SaveFormat {
public:
    SaveFormat() = delete;

    using Bytes = std::vector<std::uint8_t>;

    static engine::FormatResult<Bytes> WriteGameSave(const GameSave& save);
    static engine::FormatResult<GameSave> ReadGameSave(std::span<const std::uint8_t> bytes);
    static engine::FormatResult<Bytes> WriteString(const std::string& text);
    static engine::FormatResult<std::string> ReadString(std::span<const std::uint8_t> bytes);

    /// The reader's bounds for a stream of `size` bytes: far above what any save of that size
    /// holds, far below what a few bytes that lie about counts could ask for.
    static engine::NrbfLimits LimitsFor(std::size_t size);
    /// How many members, elements and text bytes may be copied out of a stream of `size` bytes.
    static std::size_t CopyBudgetFor(std::size_t size);
};

}  // namespace game

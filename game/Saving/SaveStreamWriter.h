#pragma once
// SaveStreamWriter: writes the game's save records as MS-NRBF messages, laid out as the .NET
// binary formatter lays out the same classes (SaveTypes names them): members as SaveSchema lists
// them, every map, list and set as the runtime's generic collection, every vector through the
// vector surrogate. It walks the records straight into bytes, without an object graph between,
// so writing costs the same per byte for a small save and a large one.
#include <cstdint>
#include <vector>

#include "game/Saving/GameSave.h"

namespace game {

class SaveStreamWriter {
public:
    SaveStreamWriter() = delete;

    /// A message whose root is `record`: a GameSave for the slot, any other saved record for tests.
    template <class Record>
    static std::vector<std::uint8_t> Write(const Record& record);
};

}  // namespace game

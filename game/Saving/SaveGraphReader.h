#pragma once
// SaveGraphReader: reads the game's save records back out of an MS-NRBF object graph, as the
// .NET binary formatter fills the same classes: each member of a record in the stream is placed
// in the field SaveSchema names for it (an inherited member also under Mono's "Base+Member"
// name). A member that is missing or null keeps the field's fresh default (so a save that lacks
// a store loads it as empty); a member the record does not have, a member of the wrong type, a
// record of the wrong class, a map key that is not a text or appears twice makes the whole read
// fail with a message, and nothing half-read is used.
//
// The reader copies out of a graph whose nodes may be shared many times over, so it keeps a
// budget: every member, element and text byte it copies costs one unit, and a graph that would
// cost more than the budget (a small file whose shared nodes fan out) fails instead.
#include <cstddef>
#include <string>

#include "engine/format/NrbfValue.h"
#include "game/Saving/GameSave.h"

namespace engine {
class NrbfObject;
}

namespace game {

class SaveGraphReader {
public:
    explicit SaveGraphReader(std::size_t budget) : budget_(budget) {}

    /// The root must be a GameSave record.
    bool Read(const engine::NrbfValue& root, GameSave& out);
    /// Any other saved record (SaveSchema); null leaves `out` as it is.
    template <class Saved>
    bool ReadRecord(const engine::NrbfValue& value, Saved& out);

    /// Why the last read failed; empty after a success.
    const std::string& Error() const { return error_; }

private:
    template <class T>
    friend struct FieldReader;

    /// The record's members when `value` is a record of `shortName`; nullptr for null (no error)
    /// and for anything else (with an error).
    const engine::NrbfObject* Record(const engine::NrbfValue& value, const char* shortName);
    bool Charge(std::size_t cost);
    bool Fail(const std::string& message);

    std::size_t budget_;
    std::string error_;
};

}  // namespace game

#pragma once
// SaveGraphReader: reads the game's save records back out of an MS-NRBF object graph, by member
// name, as the .NET binary formatter would fill the same classes. A member that is missing or
// null keeps the field's fresh default (so a save that lacks a store loads it as empty); a member
// of the wrong type, a record of the wrong class, a map key that is not a text or appears twice
// makes the whole read fail with a message, and nothing half-read is used.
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
    bool Read(const engine::NrbfValue& value, InstanceSave& out);
    bool Read(const engine::NrbfValue& value, NPCUnitData& out);
    bool Read(const engine::NrbfValue& value, OnEnterData& out);
    bool Read(const engine::NrbfValue& value, DoorSaveData& out);
    bool Read(const engine::NrbfValue& value, PushableUnitData& out);
    bool Read(const engine::NrbfValue& value, StateBoolData& out);
    bool Read(const engine::NrbfValue& value, DeductionWorkSave& out);
    bool Read(const engine::NrbfValue& value, SuspectCharacter& out);
    bool Read(const engine::NrbfValue& value, std::string& out);
    bool Read(const engine::NrbfValue& value, int& out);
    bool Read(const engine::NrbfValue& value, bool& out);
    bool Read(const engine::NrbfValue& value, glm::vec3& out);
    bool Read(const engine::NrbfValue& value, std::vector<bool>& out);

    /// Why the last read failed; empty after a success.
    const std::string& Error() const { return error_; }

private:
    /// The record's members when `value` is a record of `shortName`; nullptr for null (no error)
    /// and for anything else (with an error).
    const engine::NrbfObject* Record(const engine::NrbfValue& value, const char* shortName);
    /// `index` is where the member is written; a record that has it elsewhere still reads.
    template <class T>
    bool Member(const engine::NrbfObject& record, std::size_t index, const char* name, T& out);
    template <class T>
    bool Read(const engine::NrbfValue& value, std::map<std::string, T>& out);
    template <class T>
    bool ReadList(const engine::NrbfValue& value, std::vector<T>& out);
    bool Read(const engine::NrbfValue& value, std::vector<std::string>& out);
    bool Read(const engine::NrbfValue& value, std::vector<StateBoolData>& out);
    bool Read(const engine::NrbfValue& value, std::set<std::string>& out);
    bool Read(const engine::NrbfValue& value, std::vector<int>& out);

    bool Charge(std::size_t cost);
    bool Fail(const std::string& message);

    std::size_t budget_;
    std::string error_;
};

}  // namespace game

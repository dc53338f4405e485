#pragma once
#include <string>

#include "engine/data/Fields.h"

namespace game {

/// One story flag's record: the authored default inside a StateBool, a live copy in BoolService
/// and an element of the save's flag list.
class StateBoolData {
public:
    bool Value = false;
    std::string Description;  // the designer's note; carried along, never read
    std::string Name;

    StateBoolData() = default;
    StateBoolData(const StateBoolData& other) = default;
    StateBoolData& operator=(const StateBoolData& other) = default;

    static void Describe(engine::Fields<StateBoolData>& f);
};

}  // namespace game

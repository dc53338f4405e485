#pragma once
// SaveTypes: the .NET types that our save streams name for the game's records, all in the
// game's assembly "Casebook" beside the surrogate's vector, and the collection types of their
// members. The Mono peer of the save tests declares the same classes under the same names.
#include <string_view>

#include "engine/format/NrbfClrType.h"

namespace game {

class SaveTypes {
public:
    SaveTypes() = delete;

    static engine::NrbfClrType Record(const char* shortName);  // "GameSave" -> Casebook.GameSave
    /// Is `className` the full name Record(shortName) gives? Asks without building the type.
    static bool IsRecord(std::string_view className, std::string_view shortName);
    static engine::NrbfClrType String();
    static engine::NrbfClrType Int();
    static engine::NrbfClrType Bool();
    static engine::NrbfClrType Vector3();
    static engine::NrbfClrType StringMapOf(const engine::NrbfClrType& value);
};

}  // namespace game

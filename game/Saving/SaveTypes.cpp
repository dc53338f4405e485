/*
 * Builds the type descriptions that saves use. Records get the game's namespace and the assembly
 * name the vector surrogate declares, so both name the same assembly.
 */
#include "game/Saving/SaveTypes.h"

#include <string>

#include "engine/format/Vector3SerializationSurrogate.h"

namespace game {

using engine::NrbfClrType;

namespace {
constexpr std::string_view kNamespace = "Casebook.";
}

NrbfClrType SaveTypes::Record(const char* shortName) {
    return NrbfClrType::Class(std::string(kNamespace) + shortName, engine::Vector3SerializationSurrogate::kAssembly);
}

bool SaveTypes::IsRecord(std::string_view className, std::string_view shortName) {
    // The length test makes prefix and ending cover the whole name: "Casebook.GameSave" has 9 + 8
    // = 17 characters. Without it, "Casebook.OldGameSave" would pass as "GameSave".
    return className.size() == kNamespace.size() + shortName.size() && className.starts_with(kNamespace) &&
           className.ends_with(shortName);
}

NrbfClrType SaveTypes::String() { return NrbfClrType::String(); }
NrbfClrType SaveTypes::Int() { return NrbfClrType::Primitive(engine::NrbfPrimitiveType::Int32); }
NrbfClrType SaveTypes::Bool() { return NrbfClrType::Primitive(engine::NrbfPrimitiveType::Boolean); }
NrbfClrType SaveTypes::Vector3() { return engine::Vector3SerializationSurrogate::Type(); }
NrbfClrType SaveTypes::StringMapOf(const NrbfClrType& value) { return NrbfClrType::Dictionary(String(), value); }

}  // namespace game

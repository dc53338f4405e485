#include "game/Saving/SaveTypes.h"

#include <string>

#include "engine/format/Vector3SerializationSurrogate.h"

namespace game {

using engine::NrbfClrType;

NrbfClrType SaveTypes::Record(const char* shortName) {
    return NrbfClrType::Class(std::string("Casebook.") + shortName, engine::Vector3SerializationSurrogate::kAssembly);
}

NrbfClrType SaveTypes::String() { return NrbfClrType::String(); }
NrbfClrType SaveTypes::Int() { return NrbfClrType::Primitive(engine::NrbfPrimitiveType::Int32); }
NrbfClrType SaveTypes::Bool() { return NrbfClrType::Primitive(engine::NrbfPrimitiveType::Boolean); }
NrbfClrType SaveTypes::Vector3() { return engine::Vector3SerializationSurrogate::Type(); }
NrbfClrType SaveTypes::StringMapOf(const NrbfClrType& value) { return NrbfClrType::Dictionary(String(), value); }

}  // namespace game

#pragma once
// Vector3SerializationSurrogate: writes the engine's three-float vector (glm::vec3), which has no
// class record of its own, as a struct record with the single-precision members "x", "y" and
// "z", and reads it back by member name. Every vector of a saved graph goes through it.
// SetObjectData answers std::nullopt for anything but a record of the surrogate's class whose
// x, y and z are all Single; game code treats that as an unreadable save.

#include "engine/format/NrbfClrType.h"
#include "engine/format/NrbfStreamReader.h"
#include "engine/format/NrbfStreamWriter.h"
#include "engine/format/NrbfValue.h"

#include <glm/vec3.hpp>
#include <optional>

namespace engine {

class Vector3SerializationSurrogate {
public:
    // The name the vector carries in our streams.
    static constexpr const char* kTypeName = "Casebook.Vector3";
    static constexpr const char* kAssembly = "Casebook, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    // The type to declare vector members with (a struct of the game's assembly).
    static NrbfClrType Type();
    static NrbfValue GetObjectData(const glm::vec3& vector);
    /// The same record, written in place into a stream.
    static void GetObjectData(NrbfStreamWriter& writer, const glm::vec3& vector);
    static std::optional<glm::vec3> SetObjectData(const NrbfValue& value);
    /// The record as GetObjectData wrote it into a stream; NrbfStreamReader::Unexpected for anything else.
    static glm::vec3 SetObjectData(NrbfStreamReader& reader);

private:
    static const NrbfStreamWriter::Layout& StreamLayout();
};

}  // namespace engine

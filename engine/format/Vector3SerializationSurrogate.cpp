#include "engine/format/Vector3SerializationSurrogate.h"

#include "engine/format/NrbfObject.h"

namespace engine {

NrbfClrType Vector3SerializationSurrogate::Type() { return NrbfClrType::Class(kTypeName, kAssembly); }

NrbfValue Vector3SerializationSurrogate::GetObjectData(const glm::vec3& vector) {
    const NrbfType single = NrbfType::Primitive(NrbfPrimitiveType::Single);
    auto record = NrbfObject::MakeStruct(kTypeName, kAssembly);
    record->Add("x", single, NrbfValue::Single(vector.x))
        .Add("y", single, NrbfValue::Single(vector.y))
        .Add("z", single, NrbfValue::Single(vector.z));
    return NrbfValue::Object(std::move(record));
}

std::optional<glm::vec3> Vector3SerializationSurrogate::SetObjectData(const NrbfValue& value) {
    const NrbfObject* record = value.AsObject();
    if (!record || record->ClassName() != kTypeName) return std::nullopt;
    const auto x = record->Get("x").AsSingle();
    const auto y = record->Get("y").AsSingle();
    const auto z = record->Get("z").AsSingle();
    if (!x || !y || !z) return std::nullopt;
    return glm::vec3(*x, *y, *z);
}

}  // namespace engine

/*
 * Carries a glm::vec3 to and from a record of three singles by two routes: as an NrbfValue tree,
 * or straight through a stream writer and reader. The tree route looks members up by name and
 * answers a mismatch with std::nullopt. The stream route relies on order alone: both directions
 * share StreamLayout and then move x, y and z one after another. A change to the members has to be
 * made in both routes together.
 */
#include "engine/format/Vector3SerializationSurrogate.h"

#include "engine/format/NrbfObject.h"

namespace engine {

NrbfClrType Vector3SerializationSurrogate::Type() { return NrbfClrType::Class(kTypeName, kAssembly); }

NrbfValue Vector3SerializationSurrogate::GetObjectData(const glm::vec3& vector) {
    static const NrbfClassNamePtr names = MakeClassName(kTypeName, kAssembly);
    static const NrbfType single = NrbfType::Primitive(NrbfPrimitiveType::Single);
    auto record = NrbfObject::MakeStruct(names);
    record->Reserve(3);
    record->Add("x", single, NrbfValue::Single(vector.x))
        .Add("y", single, NrbfValue::Single(vector.y))
        .Add("z", single, NrbfValue::Single(vector.z));
    return NrbfValue::Object(std::move(record));
}

const NrbfStreamWriter::Layout& Vector3SerializationSurrogate::StreamLayout() {
    static const NrbfType single = NrbfType::Primitive(NrbfPrimitiveType::Single);
    static const NrbfStreamWriter::Layout layout(MakeClassName(kTypeName, kAssembly),
                                                 {{"x", single}, {"y", single}, {"z", single}});
    return layout;
}

void Vector3SerializationSurrogate::GetObjectData(NrbfStreamWriter& writer, const glm::vec3& vector) {
    writer.ClassRecord(StreamLayout(), writer.NextId());
    writer.Single(vector.x);
    writer.Single(vector.y);
    writer.Single(vector.z);
}

glm::vec3 Vector3SerializationSurrogate::SetObjectData(NrbfStreamReader& reader) {
    reader.ClassRecord(StreamLayout(), reader.NextId());
    // Separate statements fix the order of the reads; as arguments of one constructor call they
    // could run in any order and swap components.
    const float x = reader.Single();
    const float y = reader.Single();
    const float z = reader.Single();
    return {x, y, z};
}

std::optional<glm::vec3> Vector3SerializationSurrogate::SetObjectData(const NrbfValue& value) {
    const NrbfObject* record = value.AsObject();
    if (!record || record->ClassName() != kTypeName) return std::nullopt;
    const NrbfMember* xMember = record->Find("x", 0);
    const NrbfMember* yMember = record->Find("y", 1);
    const NrbfMember* zMember = record->Find("z", 2);
    if (!xMember || !yMember || !zMember) return std::nullopt;
    const auto x = xMember->value.AsSingle();
    const auto y = yMember->value.AsSingle();
    const auto z = zMember->value.AsSingle();
    // Tests whether each value is there, not what it is, so a component of 0.0 passes.
    if (!x || !y || !z) return std::nullopt;
    return glm::vec3(*x, *y, *z);
}

}  // namespace engine

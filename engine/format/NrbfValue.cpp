/*
 * Answers questions about a held value: which primitive it is, whether it equals another, and
 * whether it may stand where a type is declared. The answers follow from the variant's active
 * alternative, with no numeric conversion. Equality goes on into the contents of records and
 * arrays, while Fits looks at one level: a record's members and an array's elements are not
 * examined.
 */
#include "engine/format/NrbfValue.h"

#include "engine/format/NrbfArray.h"
#include "engine/format/NrbfObject.h"

#include <bit>

namespace engine {
namespace {

// Matches exact C++ types. Null, strings and nodes fall through to nullopt, which is how Primitive
// tells them from primitives.
template <typename T>
constexpr std::optional<NrbfPrimitiveType> PrimitiveOf() {
    if constexpr (std::is_same_v<T, bool>) return NrbfPrimitiveType::Boolean;
    else if constexpr (std::is_same_v<T, std::uint8_t>) return NrbfPrimitiveType::Byte;
    else if constexpr (std::is_same_v<T, std::int8_t>) return NrbfPrimitiveType::SByte;
    else if constexpr (std::is_same_v<T, char16_t>) return NrbfPrimitiveType::Char;
    else if constexpr (std::is_same_v<T, std::int16_t>) return NrbfPrimitiveType::Int16;
    else if constexpr (std::is_same_v<T, std::uint16_t>) return NrbfPrimitiveType::UInt16;
    else if constexpr (std::is_same_v<T, std::int32_t>) return NrbfPrimitiveType::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return NrbfPrimitiveType::UInt32;
    else if constexpr (std::is_same_v<T, std::int64_t>) return NrbfPrimitiveType::Int64;
    else if constexpr (std::is_same_v<T, std::uint64_t>) return NrbfPrimitiveType::UInt64;
    else if constexpr (std::is_same_v<T, float>) return NrbfPrimitiveType::Single;
    else if constexpr (std::is_same_v<T, double>) return NrbfPrimitiveType::Double;
    else return std::nullopt;
}

bool ArrayFits(const NrbfArray& array, const NrbfType& type) {
    const NrbfType& element = array.ElementType();
    switch (type.Binary()) {
        // An array of class records has no binary kind of its own, so it is declared by a class
        // name as a record is; that name is not compared.
        case NrbfBinaryType::Object:
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class:
            return true;
        case NrbfBinaryType::ObjectArray:
            return element.Binary() == NrbfBinaryType::Object;
        case NrbfBinaryType::StringArray:
            return element.Binary() == NrbfBinaryType::String;
        case NrbfBinaryType::PrimitiveArray:
            return element.Binary() == NrbfBinaryType::Primitive && element.PrimitiveKind() == type.PrimitiveKind();
        default:
            return false;
    }
}

}  // namespace

NrbfValue NrbfValue::Object(ObjectPtr v) {
    // Storing the empty pointer would make a contradictory value: IsObject would be true while
    // AsObject gives nullptr.
    if (!v) return NrbfValue();
    return NrbfValue(Storage(std::move(v)));
}

NrbfValue NrbfValue::Array(ArrayPtr v) {
    if (!v) return NrbfValue();
    return NrbfValue(Storage(std::move(v)));
}

std::optional<NrbfPrimitiveType> NrbfValue::Primitive() const {
    return std::visit([](const auto& held) { return PrimitiveOf<std::decay_t<decltype(held)>>(); }, storage_);
}

const NrbfObject* NrbfValue::AsObject() const {
    const ObjectPtr* node = ObjectNode();
    return node ? node->get() : nullptr;
}

const NrbfArray* NrbfValue::AsArray() const {
    const ArrayPtr* node = ArrayNode();
    return node ? node->get() : nullptr;
}

bool NrbfValue::operator==(const NrbfValue& other) const {
    // The alternatives must match first: Int32 1 and Int64 1 are different values, and the
    // std::get calls below would throw on another alternative.
    if (storage_.index() != other.storage_.index()) return false;
    if (const NrbfObject* mine = AsObject()) {
        const NrbfObject* theirs = other.AsObject();
        // One node on both sides needs no walk, which saves comparing shared parts in depth.
        return mine == theirs || *mine == *theirs;
    }
    if (const NrbfArray* mine = AsArray()) {
        const NrbfArray* theirs = other.AsArray();
        return mine == theirs || *mine == *theirs;
    }
    // Floating-point values compare by their bits: a NaN read back equals the NaN written.
    if (const float* mine = std::get_if<float>(&storage_)) {
        // By bits 0.0 and -0.0 differ, though the float comparison would call them equal.
        return std::bit_cast<std::uint32_t>(*mine) == std::bit_cast<std::uint32_t>(std::get<float>(other.storage_));
    }
    if (const double* mine = std::get_if<double>(&storage_)) {
        return std::bit_cast<std::uint64_t>(*mine) == std::bit_cast<std::uint64_t>(std::get<double>(other.storage_));
    }
    return storage_ == other.storage_;
}

bool NrbfValue::Fits(const NrbfType& type) const {
    const NrbfBinaryType binary = type.Binary();
    // Null fits strings, classes, objects and arrays, but a primitive is written as a bare value,
    // which has no form for null.
    if (IsNull()) return binary != NrbfBinaryType::Primitive;
    if (const auto primitive = Primitive()) {
        // An Object place takes any primitive; otherwise the kinds must be the same, so an Int32
        // does not fit an Int64 member.
        return binary == NrbfBinaryType::Object ||
               (binary == NrbfBinaryType::Primitive && type.PrimitiveKind() == *primitive);
    }
    if (IsString()) return binary == NrbfBinaryType::String || binary == NrbfBinaryType::Object;
    if (IsObject()) {
        // A declared class may be a base of the record's class, so names are not compared.
        return binary == NrbfBinaryType::Object || binary == NrbfBinaryType::SystemClass ||
               binary == NrbfBinaryType::Class;
    }
    // Null, primitives, strings and class records have returned by now, so an array is left and
    // the pointer is not null.
    return ArrayFits(*AsArray(), type);
}

std::string NrbfValue::Describe() const {
    if (IsNull()) return "null";
    if (const auto primitive = Primitive()) return std::string(PrimitiveName(*primitive));
    if (IsString()) return "String";
    if (const NrbfObject* object = AsObject()) return object->ClassName();
    return AsArray()->ElementType().Describe() + "[]";
}

}  // namespace engine

/*
 * Builds, compares and describes the declared types of members and array elements. The factories
 * decide which of the three fields carry meaning and give the others a constant filler, so
 * operator== can compare field by field without looking at the kind first. Class names sit behind
 * shared pointers, and types that share one compare without reading the strings.
 */
#include "engine/format/NrbfType.h"

#include <utility>

namespace engine {

bool IsSupportedPrimitive(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::Char:
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::SByte:
        case NrbfPrimitiveType::Single:
        case NrbfPrimitiveType::UInt16:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::UInt64:
            return true;
        default:
            return false;
    }
}

std::string_view PrimitiveName(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean: return "Boolean";
        case NrbfPrimitiveType::Byte: return "Byte";
        case NrbfPrimitiveType::Char: return "Char";
        case NrbfPrimitiveType::Decimal: return "Decimal";
        case NrbfPrimitiveType::Double: return "Double";
        case NrbfPrimitiveType::Int16: return "Int16";
        case NrbfPrimitiveType::Int32: return "Int32";
        case NrbfPrimitiveType::Int64: return "Int64";
        case NrbfPrimitiveType::SByte: return "SByte";
        case NrbfPrimitiveType::Single: return "Single";
        case NrbfPrimitiveType::TimeSpan: return "TimeSpan";
        case NrbfPrimitiveType::DateTime: return "DateTime";
        case NrbfPrimitiveType::UInt16: return "UInt16";
        case NrbfPrimitiveType::UInt32: return "UInt32";
        case NrbfPrimitiveType::UInt64: return "UInt64";
    }
    // Reached by a number outside the enumeration, for example 4, since a cast can produce one.
    return "?";
}

NrbfClassNamePtr MakeClassName(std::string name, std::string library) {
    // Each call makes a new node even for equal strings, so a caller that wants the pointer
    // shortcut in comparisons has to keep the result and pass it on.
    return std::make_shared<const NrbfClassName>(NrbfClassName{std::move(name), std::move(library)});
}

NrbfType::NrbfType(NrbfBinaryType binary, NrbfPrimitiveType primitive, NrbfClassNamePtr names)
    : binary_(binary), primitive_(primitive), names_(std::move(names)) {}

// ClassName and Library return references, so the text for a type without names must outlive the
// call; one static string serves.
const std::string& NrbfType::Empty() {
    static const std::string empty;
    return empty;
}

NrbfType NrbfType::Primitive(NrbfPrimitiveType primitive) { return NrbfType(NrbfBinaryType::Primitive, primitive, {}); }
// Boolean is a filler for kinds without a primitive. It must be the same wherever such a type is
// made, or two equal types would differ in operator==.
NrbfType NrbfType::String() { return NrbfType(NrbfBinaryType::String, NrbfPrimitiveType::Boolean, {}); }
NrbfType NrbfType::Object() { return NrbfType(NrbfBinaryType::Object, NrbfPrimitiveType::Boolean, {}); }
NrbfType NrbfType::SystemClass(std::string className) {
    return SystemClass(MakeClassName(std::move(className), {}));
}
NrbfType NrbfType::Class(std::string className, std::string library) {
    return Class(MakeClassName(std::move(className), std::move(library)));
}
NrbfType NrbfType::SystemClass(NrbfClassNamePtr names) {
    return NrbfType(NrbfBinaryType::SystemClass, NrbfPrimitiveType::Boolean, std::move(names));
}
NrbfType NrbfType::Class(NrbfClassNamePtr names) {
    return NrbfType(NrbfBinaryType::Class, NrbfPrimitiveType::Boolean, std::move(names));
}
NrbfType NrbfType::ObjectArray() { return NrbfType(NrbfBinaryType::ObjectArray, NrbfPrimitiveType::Boolean, {}); }
NrbfType NrbfType::StringArray() { return NrbfType(NrbfBinaryType::StringArray, NrbfPrimitiveType::Boolean, {}); }
// Here the primitive is the element's, so Int32[] and Single[] differ although their binary kind
// is the same.
NrbfType NrbfType::PrimitiveArray(NrbfPrimitiveType primitive) {
    return NrbfType(NrbfBinaryType::PrimitiveArray, primitive, {});
}

bool NrbfType::operator==(const NrbfType& other) const {
    // Different pointers do not prove different classes: types made from the same strings by
    // separate calls still match on the text. Types without names hold null pointers and pass at
    // the pointer test.
    return binary_ == other.binary_ && primitive_ == other.primitive_ &&
           (names_ == other.names_ || (ClassName() == other.ClassName() && Library() == other.Library()));
}

// The library is left out, so classes of one name from different libraries read the same here.
std::string NrbfType::Describe() const {
    switch (binary_) {
        case NrbfBinaryType::Primitive: return std::string(PrimitiveName(primitive_));
        case NrbfBinaryType::String: return "String";
        case NrbfBinaryType::Object: return "Object";
        case NrbfBinaryType::SystemClass: return "SystemClass " + ClassName();
        case NrbfBinaryType::Class: return "Class " + ClassName();
        case NrbfBinaryType::ObjectArray: return "Object[]";
        case NrbfBinaryType::StringArray: return "String[]";
        case NrbfBinaryType::PrimitiveArray: return std::string(PrimitiveName(primitive_)) + "[]";
    }
    return "?";
}

}  // namespace engine

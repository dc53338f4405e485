/*
 * Builds .NET type descriptions from the inside out: each factory takes finished element or
 * argument types and derives the full name, the assembly and the member declaration together.
 * Generic names embed the qualified names of their arguments, so nesting works to any depth.
 * RecordClass later turns a description into the names for a class record, reusing those of the
 * member type when they match.
 */
#include "engine/format/NrbfClrType.h"

#include <utility>

namespace engine {
namespace {

// Each argument has brackets of its own because its qualified name contains commas, which would
// otherwise read as separators between arguments.
std::string Argument(const NrbfClrType& type) { return "[" + type.QualifiedName() + "]"; }

}  // namespace

NrbfClrType::NrbfClrType(std::string fullName, std::string assembly, NrbfType memberType, NrbfType elementMemberType)
    : fullName_(std::move(fullName)),
      assembly_(std::move(assembly)),
      memberType_(std::move(memberType)),
      elementMemberType_(std::move(elementMemberType)) {}

NrbfClrType NrbfClrType::Primitive(NrbfPrimitiveType primitive) {
    // The last argument is the element declaration; types that are not arrays pass Object there as
    // a filler.
    return NrbfClrType("System." + std::string(PrimitiveName(primitive)), kCoreLibrary, NrbfType::Primitive(primitive),
                       NrbfType::Object());
}

NrbfClrType NrbfClrType::String() {
    return NrbfClrType("System.String", kCoreLibrary, NrbfType::String(), NrbfType::Object());
}

NrbfClrType NrbfClrType::Object() {
    return NrbfClrType("System.Object", kCoreLibrary, NrbfType::Object(), NrbfType::Object());
}

NrbfClrType NrbfClrType::Class(std::string fullName, std::string assembly) {
    // Core library classes are declared without a library, others with one. This must come before
    // the return, which moves both strings away.
    NrbfType member = assembly == kCoreLibrary ? NrbfType::SystemClass(fullName) : NrbfType::Class(fullName, assembly);
    return NrbfClrType(std::move(fullName), std::move(assembly), std::move(member), NrbfType::Object());
}

NrbfClrType NrbfClrType::ArrayOf(const NrbfClrType& element) {
    // The declaration of the element decides that of the array, since primitives, strings and
    // objects have array kinds of their own and need no class name.
    const NrbfType& e = element.memberType_;
    NrbfType member = NrbfType::Object();
    switch (e.Binary()) {
        case NrbfBinaryType::Primitive: member = NrbfType::PrimitiveArray(e.PrimitiveKind()); break;
        case NrbfBinaryType::String: member = NrbfType::StringArray(); break;
        case NrbfBinaryType::Object: member = NrbfType::ObjectArray(); break;
        case NrbfBinaryType::SystemClass: member = NrbfType::SystemClass(element.fullName_ + "[]"); break;
        // A class "Door" in assembly "Game" gives the member class "Door[]" in "Game".
        default: member = NrbfType::Class(element.fullName_ + "[]", element.assembly_); break;
    }
    // An array lives in the assembly of its element and keeps the element's declaration for
    // ElementMemberType.
    return NrbfClrType(element.fullName_ + "[]", element.assembly_, std::move(member), e);
}

NrbfClrType NrbfClrType::CoreGeneric(const std::string& name, const std::string& arguments) {
    // Adds the outer brackets around the already bracketed arguments, so a list of strings ends in
    // `1[[System.String, ...]].
    std::string fullName = name + "[" + arguments + "]";
    NrbfType member = NrbfType::SystemClass(fullName);
    return NrbfClrType(std::move(fullName), kCoreLibrary, std::move(member), NrbfType::Object());
}

NrbfClrType NrbfClrType::List(const NrbfClrType& element) {
    return CoreGeneric("System.Collections.Generic.List`1", Argument(element));
}

NrbfClrType NrbfClrType::HashSet(const NrbfClrType& element) {
    // Goes through Class and not CoreGeneric because this type lives outside the core library, so
    // its member declaration must name that library.
    return Class("System.Collections.Generic.HashSet`1[" + Argument(element) + "]", kSystemCore);
}

NrbfClrType NrbfClrType::Dictionary(const NrbfClrType& key, const NrbfClrType& value) {
    // The order of the arguments is part of the name: key first, then value.
    return CoreGeneric("System.Collections.Generic.Dictionary`2", Argument(key) + "," + Argument(value));
}

NrbfClrType NrbfClrType::KeyValuePair(const NrbfClrType& key, const NrbfClrType& value) {
    return CoreGeneric("System.Collections.Generic.KeyValuePair`2", Argument(key) + "," + Argument(value));
}

NrbfClrType NrbfClrType::DefaultComparer(const NrbfClrType& element) {
    // Decided by the declaration alone, so a class counts as not equatable here even if it
    // implements IEquatable.
    const NrbfBinaryType binary = element.memberType_.Binary();
    const bool equatable = binary == NrbfBinaryType::Primitive || binary == NrbfBinaryType::String;
    return CoreGeneric(equatable ? "System.Collections.Generic.GenericEqualityComparer`1"
                                 : "System.Collections.Generic.ObjectEqualityComparer`1",
                       Argument(element));
}

std::string NrbfClrType::RecordLibrary() const { return IsCoreLibrary() ? std::string() : assembly_; }

std::string NrbfClrType::QualifiedName() const { return fullName_ + ", " + assembly_; }

NrbfClassNamePtr NrbfClrType::RecordClass() const {
    const NrbfClassNamePtr& names = memberType_.Names();
    // The member names can be shared only if both parts agree; for a core library type that means
    // an empty library, not the assembly name. Otherwise a new name object is made from this
    // type's own strings.
    if (names && names->name == fullName_ && (IsCoreLibrary() ? names->library.empty() : names->library == assembly_)) {
        return names;
    }
    return MakeClassName(fullName_, RecordLibrary());
}

}  // namespace engine

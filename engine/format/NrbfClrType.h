#pragma once
// NrbfClrType: a .NET type as an MS-NRBF stream names it: its full name, the assembly it lives
// in, and how a member of that type is declared. The generic collection types are built from
// their type arguments the way the .NET runtime names them, for example
//   System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, ...]]
// so that a stream we write names the same types as one the runtime writes.

#include "engine/format/NrbfType.h"

#include <string>

namespace engine {

class NrbfClrType {
public:
    // The runtime's core library; records of its classes are "system" classes with no library.
    static constexpr const char* kCoreLibrary =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    // The library that holds HashSet<T>.
    static constexpr const char* kSystemCore =
        "System.Core, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

    static NrbfClrType Primitive(NrbfPrimitiveType primitive);
    static NrbfClrType String();
    static NrbfClrType Object();
    // A class or struct of the game, in the assembly named by `assembly` (its full display name).
    static NrbfClrType Class(std::string fullName, std::string assembly);
    static NrbfClrType ArrayOf(const NrbfClrType& element);
    static NrbfClrType List(const NrbfClrType& element);
    static NrbfClrType HashSet(const NrbfClrType& element);
    static NrbfClrType Dictionary(const NrbfClrType& key, const NrbfClrType& value);
    static NrbfClrType KeyValuePair(const NrbfClrType& key, const NrbfClrType& value);
    // The comparer the runtime's Default picks for a key or element type: GenericEqualityComparer`1
    // for the primitives and strings (they are IEquatable), ObjectEqualityComparer`1 otherwise.
    static NrbfClrType DefaultComparer(const NrbfClrType& element);

    const std::string& FullName() const { return fullName_; }
    const std::string& Assembly() const { return assembly_; }
    bool IsCoreLibrary() const { return assembly_ == kCoreLibrary; }
    // The library to put on a class record of this type: empty for the core library.
    std::string RecordLibrary() const;
    // The names to put on a class record of this type (FullName and RecordLibrary), shared with
    // the member type when it names the same class.
    NrbfClassNamePtr RecordClass() const;
    // "Name, Assembly": the form used inside generic type argument lists.
    std::string QualifiedName() const;
    // How a member (or an array element) of this type is declared.
    const NrbfType& MemberType() const { return memberType_; }
    // When this is an array type: how its elements are declared.
    const NrbfType& ElementMemberType() const { return elementMemberType_; }

private:
    NrbfClrType(std::string fullName, std::string assembly, NrbfType memberType, NrbfType elementMemberType);
    static NrbfClrType CoreGeneric(const std::string& name, const std::string& arguments);

    std::string fullName_;
    std::string assembly_;
    NrbfType memberType_;
    NrbfType elementMemberType_;
};

}  // namespace engine

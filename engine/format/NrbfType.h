#pragma once
// NrbfType: how an MS-NRBF stream declares the type of one class member or of the elements of
// one array (the BinaryType with its additional information). The writer checks every value
// against its declared type; the reader fills it from the stream's member type information.
// A class type holds its names through a shared, immutable NrbfClassName, so copying a type
// (once for every member of every record) copies a pointer, not two long strings.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// PrimitiveTypeEnumeration of MS-NRBF; the numbers are the bytes on the wire.
enum class NrbfPrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// BinaryTypeEnumeration of MS-NRBF.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The primitives a value can hold; Decimal, TimeSpan and DateTime are not among them.
bool IsSupportedPrimitive(NrbfPrimitiveType type);
std::string_view PrimitiveName(NrbfPrimitiveType type);  // "Int32"; "?" for an unknown number

// A class's full name and the library (assembly) it lives in; empty for the core library.
struct NrbfClassName {
    std::string name;
    std::string library;
    bool operator==(const NrbfClassName&) const = default;
};
using NrbfClassNamePtr = std::shared_ptr<const NrbfClassName>;
NrbfClassNamePtr MakeClassName(std::string name, std::string library);

class NrbfType {
public:
    static NrbfType Primitive(NrbfPrimitiveType primitive);
    static NrbfType String();
    static NrbfType Object();
    static NrbfType SystemClass(std::string className);
    // library: the full assembly name, "Casebook, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null".
    static NrbfType Class(std::string className, std::string library);
    // The same types over names that are already shared.
    static NrbfType SystemClass(NrbfClassNamePtr names);
    static NrbfType Class(NrbfClassNamePtr names);
    static NrbfType ObjectArray();
    static NrbfType StringArray();
    static NrbfType PrimitiveArray(NrbfPrimitiveType primitive);

    NrbfBinaryType Binary() const { return binary_; }
    // Meaningful for Primitive and PrimitiveArray only.
    NrbfPrimitiveType PrimitiveKind() const { return primitive_; }
    // Meaningful for SystemClass and Class only; library is empty for SystemClass.
    const std::string& ClassName() const { return names_ ? names_->name : Empty(); }
    const std::string& Library() const { return names_ ? names_->library : Empty(); }
    // Null unless SystemClass or Class.
    const NrbfClassNamePtr& Names() const { return names_; }

    std::string Describe() const;  // for error messages: "Int32", "Class Casebook.Item"
    bool operator==(const NrbfType& other) const;

private:
    NrbfType(NrbfBinaryType binary, NrbfPrimitiveType primitive, NrbfClassNamePtr names);
    static const std::string& Empty();

    NrbfBinaryType binary_;
    NrbfPrimitiveType primitive_;
    NrbfClassNamePtr names_;
};

}  // namespace engine

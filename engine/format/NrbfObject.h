#pragma once
// NrbfObject: one class record of an MS-NRBF graph: the class name, the library (assembly) it
// lives in (empty for the runtime's core library), and its members in order, each with a name,
// a declared type and a value. Readers match members by name, so a record whose members come in
// another order, or that lacks a member, still reads; Get() of a missing member answers null.
// A record is either of a reference type (a class: written once, referred to by id) or of a
// value type (a struct such as KeyValuePair or the surrogate's vector: written in place).
// The reader marks as value types the records that a stream writes in place.
// The class name and library are held as one shared NrbfClassName: a save holds thousands of
// records of a handful of classes, and the records of one class share one copy of the names.

#include "engine/format/NrbfType.h"
#include "engine/format/NrbfValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NrbfClrType;

struct NrbfMember {
    std::string name;
    NrbfType type;
    NrbfValue value;
    bool operator==(const NrbfMember&) const = default;
};

class NrbfObject {
public:
    NrbfObject(std::string className, std::string library, bool valueType = false);
    NrbfObject(NrbfClassNamePtr names, bool valueType);
    static std::shared_ptr<NrbfObject> Make(std::string className, std::string library);
    static std::shared_ptr<NrbfObject> MakeStruct(std::string className, std::string library);
    static std::shared_ptr<NrbfObject> Make(NrbfClassNamePtr names);
    static std::shared_ptr<NrbfObject> MakeStruct(NrbfClassNamePtr names);

    const std::string& ClassName() const { return names_->name; }
    const std::string& Library() const { return names_->library; }
    const NrbfClassNamePtr& Names() const { return names_; }
    bool IsSystemClass() const { return names_->library.empty(); }
    bool IsValueType() const { return valueType_; }
    const std::vector<NrbfMember>& Members() const { return members_; }

    // Appends a member; returns *this so a record reads as one chain of Add calls.
    NrbfObject& Add(std::string name, NrbfType type, NrbfValue value);
    NrbfObject& Add(std::string name, const NrbfClrType& type, NrbfValue value);
    void SetValue(std::size_t index, NrbfValue value);
    void Reserve(std::size_t count) { members_.reserve(count); }
    // For a maker that has checked that no two members share a name (the reader, once for
    // each class layout): Find(name, hint) can then trust the member at the hint.
    void DeclareUniqueNames() { uniqueNames_ = true; }

    const NrbfMember* Find(std::string_view name) const;
    // Find for readers that ask for the members in the order they were written: the member at
    // `hint` is tried first, then all of them.
    const NrbfMember* Find(std::string_view name, std::size_t hint) const;
    // The member's value, or a null value when there is no such member.
    const NrbfValue& Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    bool operator==(const NrbfObject& other) const;

private:
    NrbfClassNamePtr names_;
    bool valueType_;
    bool uniqueNames_ = false;
    std::vector<NrbfMember> members_;
};

}  // namespace engine

/*
 * Makes class records, appends their members and looks them up by name. A lookup scans the members
 * and answers the first match; with a hint it can skip the scan, provided the names are declared
 * unique. Add only ever withdraws that declaration, when a name comes a second time.
 */
#include "engine/format/NrbfObject.h"

#include "engine/format/NrbfClrType.h"

#include <utility>

namespace engine {

NrbfObject::NrbfObject(std::string className, std::string library, bool valueType)
    : NrbfObject(MakeClassName(std::move(className), std::move(library)), valueType) {}

// A null pointer is replaced by empty names, so names_ can be dereferenced everywhere without a
// test.
NrbfObject::NrbfObject(NrbfClassNamePtr names, bool valueType)
    : names_(names ? std::move(names) : MakeClassName({}, {})), valueType_(valueType) {}

std::shared_ptr<NrbfObject> NrbfObject::Make(NrbfClassNamePtr names) {
    return std::make_shared<NrbfObject>(std::move(names), false);
}

std::shared_ptr<NrbfObject> NrbfObject::MakeStruct(NrbfClassNamePtr names) {
    return std::make_shared<NrbfObject>(std::move(names), true);
}

std::shared_ptr<NrbfObject> NrbfObject::Make(std::string className, std::string library) {
    return std::make_shared<NrbfObject>(std::move(className), std::move(library), false);
}

std::shared_ptr<NrbfObject> NrbfObject::MakeStruct(std::string className, std::string library) {
    return std::make_shared<NrbfObject>(std::move(className), std::move(library), true);
}

NrbfObject& NrbfObject::Add(std::string name, NrbfType type, NrbfValue value) {
    // Must run before the push, or the new member would find itself. Without the declaration the
    // search is skipped, so plain appending stays cheap.
    if (uniqueNames_ && Find(name)) uniqueNames_ = false;
    members_.push_back(NrbfMember{std::move(name), std::move(type), std::move(value)});
    return *this;
}

NrbfObject& NrbfObject::Add(std::string name, const NrbfClrType& type, NrbfValue value) {
    return Add(std::move(name), type.MemberType(), std::move(value));
}

// An index past the last member throws std::out_of_range.
void NrbfObject::SetValue(std::size_t index, NrbfValue value) { members_.at(index).value = std::move(value); }

const NrbfMember* NrbfObject::Find(std::string_view name) const {
    for (const NrbfMember& member : members_) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

const NrbfMember* NrbfObject::Find(std::string_view name, std::size_t hint) const {
    // With members x, y, x, asking for x at hint 2 must answer the first one, so a match at the
    // hint is trusted only when names are unique.
    if (hint >= members_.size() || members_[hint].name != name) return Find(name);
    if (uniqueNames_) return &members_[hint];
    return Find(name);  // an earlier member of the same name comes first
}

bool NrbfObject::operator==(const NrbfObject& other) const {
    // Records of one class often share their names, and equal pointers spare comparing the
    // strings.
    return (names_ == other.names_ || *names_ == *other.names_) && valueType_ == other.valueType_ &&
           members_ == other.members_;
}

const NrbfValue& NrbfObject::Get(std::string_view name) const {
    // Static, so the reference handed out for a missing member stays valid.
    static const NrbfValue kMissing;
    const NrbfMember* member = Find(name);
    return member ? member->value : kMissing;
}

}  // namespace engine

#include "engine/format/NrbfStreamWriter.h"

#include <bit>

#include "engine/format/NrbfRecordType.h"

namespace engine {
namespace {

bool SameNames(const NrbfClassNamePtr& a, const NrbfClassNamePtr& b) { return a == b || *a == *b; }

// Two layouts a ClassWithId may share: the same class, member names and declared types.
bool SameLayout(const NrbfStreamWriter::Layout& a, const NrbfStreamWriter::Layout& b) {
    return SameNames(a.names, b.names) && a.memberNames == b.memberNames && a.memberTypes == b.memberTypes;
}

}  // namespace

NrbfStreamWriter::Layout::Layout(NrbfClassNamePtr classNames, std::vector<std::pair<std::string, NrbfType>> members)
    : names(std::move(classNames)) {
    for (auto& [name, type] : members) {
        memberNames.push_back(std::move(name));
        memberTypes.push_back(std::move(type));
    }
}

NrbfStreamWriter::NrbfStreamWriter(const std::vector<std::string>& libraries, std::size_t expectedBytes) {
    bytes_.reserve(expectedBytes);
    Byte(static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader));
    Int32(kRootId);
    Int32(-1);  // header id, as the runtime writes it
    Int32(1);   // major version
    Int32(0);   // minor version
    for (const std::string& library : libraries) {
        const std::int32_t id = NextId();
        libraries_.emplace_back(library, id);
        Byte(static_cast<std::uint8_t>(NrbfRecordType::BinaryLibrary));
        Int32(id);
        LengthPrefixed(library);
    }
}

void NrbfStreamWriter::Int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint8_t little[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                    static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    bytes_.insert(bytes_.end(), little, little + 4);
}

void NrbfStreamWriter::Single(float value) { Int32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value))); }

void NrbfStreamWriter::LengthPrefixed(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        std::uint8_t part = length & 0x7F;
        length >>= 7;
        if (length != 0) part |= 0x80;
        Byte(part);
    } while (length != 0);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

std::int32_t NrbfStreamWriter::LibraryId(const std::string& library) const {
    for (const auto& [name, id] : libraries_) {
        if (name == library) return id;
    }
    return 0;  // a caller that names a library it did not list writes a stream no reader accepts
}

void NrbfStreamWriter::TypeInfo(const NrbfType& type) {
    switch (type.Binary()) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(type.PrimitiveKind())); break;
        case NrbfBinaryType::SystemClass: LengthPrefixed(type.ClassName()); break;
        case NrbfBinaryType::Class:
            LengthPrefixed(type.ClassName());
            Int32(LibraryId(type.Library()));
            break;
        default: break;
    }
}

std::int32_t NrbfStreamWriter::KnownLayout(const Layout& layout, std::int32_t id) {
    const auto [known, added] = layoutIds_.try_emplace(&layout, 0);
    if (!added) return known->second;
    for (const auto& [first, firstId] : firstOfLayout_) {
        if (SameLayout(*first, layout)) return known->second = firstId;
    }
    firstOfLayout_.emplace_back(&layout, id);
    known->second = id;
    return 0;
}

void NrbfStreamWriter::ClassRecord(const Layout& layout, std::int32_t id) {
    if (const std::int32_t known = KnownLayout(layout, id)) {
        Byte(static_cast<std::uint8_t>(NrbfRecordType::ClassWithId));
        Int32(id);
        Int32(known);
        return;
    }
    const bool system = layout.names->library.empty();
    Byte(static_cast<std::uint8_t>(system ? NrbfRecordType::SystemClassWithMembersAndTypes
                                          : NrbfRecordType::ClassWithMembersAndTypes));
    Int32(id);
    LengthPrefixed(layout.names->name);
    Int32(static_cast<std::int32_t>(layout.memberNames.size()));
    for (const std::string& name : layout.memberNames) LengthPrefixed(name);
    for (const NrbfType& type : layout.memberTypes) Byte(static_cast<std::uint8_t>(type.Binary()));
    for (const NrbfType& type : layout.memberTypes) TypeInfo(type);
    if (!system) Int32(LibraryId(layout.names->library));
}

void NrbfStreamWriter::PrimitiveArray(std::int32_t id, NrbfPrimitiveType element, std::size_t length) {
    Byte(static_cast<std::uint8_t>(NrbfRecordType::ArraySinglePrimitive));
    Int32(id);
    Int32(static_cast<std::int32_t>(length));
    Byte(static_cast<std::uint8_t>(element));
}

void NrbfStreamWriter::StringArray(std::int32_t id, std::size_t length) {
    Byte(static_cast<std::uint8_t>(NrbfRecordType::ArraySingleString));
    Int32(id);
    Int32(static_cast<std::int32_t>(length));
}

void NrbfStreamWriter::ClassArray(std::int32_t id, const NrbfType& element, std::size_t length) {
    Byte(static_cast<std::uint8_t>(NrbfRecordType::BinaryArray));
    Int32(id);
    Byte(kBinaryArraySingle);
    Int32(1);  // rank
    Int32(static_cast<std::int32_t>(length));
    Byte(static_cast<std::uint8_t>(element.Binary()));
    TypeInfo(element);
}

void NrbfStreamWriter::String(std::string_view text) {
    Byte(static_cast<std::uint8_t>(NrbfRecordType::BinaryObjectString));
    Int32(NextId());
    LengthPrefixed(text);
}

void NrbfStreamWriter::Null() { Byte(static_cast<std::uint8_t>(NrbfRecordType::ObjectNull)); }

void NrbfStreamWriter::Nulls(std::size_t count) {
    if (count == 1) {
        Null();
    } else if (count <= 255) {
        Byte(static_cast<std::uint8_t>(NrbfRecordType::ObjectNullMultiple256));
        Byte(static_cast<std::uint8_t>(count));
    } else {
        Byte(static_cast<std::uint8_t>(NrbfRecordType::ObjectNullMultiple));
        Int32(static_cast<std::int32_t>(count));
    }
}

void NrbfStreamWriter::Reference(Body body, const void* subject) {
    const std::int32_t id = NextId();
    deferred_.push_back(Deferred{body, subject, id});
    Byte(static_cast<std::uint8_t>(NrbfRecordType::MemberReference));
    Int32(id);
}

std::vector<std::uint8_t> NrbfStreamWriter::Finish() {
    // A deferred body may defer more records: they join the end of the queue.
    for (std::size_t next = 0; next < deferred_.size(); ++next) {
        const Deferred record = deferred_[next];
        record.body(*this, record.subject, record.id);
    }
    Byte(static_cast<std::uint8_t>(NrbfRecordType::MessageEnd));
    return std::move(bytes_);
}

}  // namespace engine

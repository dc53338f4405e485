#include "engine/format/NrbfStreamWriter.h"

#include <bit>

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
    bytes_.out.reserve(expectedBytes);
    bytes_.Header(kRootId);
    for (const std::string& library : libraries) {
        const std::int32_t id = NextId();
        libraries_.emplace_back(library, id);
        bytes_.Library(id, library);
    }
}

void NrbfStreamWriter::Single(float value) { bytes_.Little(std::bit_cast<std::uint32_t>(value)); }

std::int32_t NrbfStreamWriter::LibraryId(const std::string& library) const {
    for (const auto& [name, id] : libraries_) {
        if (name == library) return id;
    }
    return 0;  // a caller that names a library it did not list writes a stream no reader accepts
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
        bytes_.ClassWithId(id, known);
        return;
    }
    bytes_.ClassMetadata(
        id, *layout.names, layout.memberNames.size(), [&layout](std::size_t i) -> const std::string& { return layout.memberNames[i]; },
        [&layout](std::size_t i) -> const NrbfType& { return layout.memberTypes[i]; }, Libraries());
}

void NrbfStreamWriter::Array(std::int32_t id, const NrbfType& element, std::size_t length) {
    bytes_.ArrayStart(id, element, length, Libraries());
}

void NrbfStreamWriter::Reference(Body body, const void* subject) {
    const std::int32_t id = NextId();
    deferred_.push_back(Deferred{body, subject, id});
    bytes_.Record(NrbfRecordType::MemberReference);
    bytes_.Int32(id);
}

std::vector<std::uint8_t> NrbfStreamWriter::Finish() {
    // A deferred body may defer more records: they join the end of the queue.
    for (std::size_t next = 0; next < deferred_.size(); ++next) {
        const Deferred record = deferred_[next];
        record.body(*this, record.subject, record.id);
    }
    bytes_.Record(NrbfRecordType::MessageEnd);
    return std::move(bytes_.out);
}

}  // namespace engine

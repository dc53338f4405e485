/*
 * Turns a caller's walk over its own data into message bytes in one pass. The constructor writes
 * the header and the libraries; later calls append to bytes_, while Reference puts records on a
 * queue that Finish drains before the end record. Ids come from one counter, so the order of calls
 * decides them. LayoutIds keys layouts by address, so they must stay in place and unchanged until
 * Finish returns.
 */
#include "engine/format/NrbfStreamWriter.h"

#include <bit>

namespace engine {
namespace {

bool SameNames(const NrbfClassNamePtr& a, const NrbfClassNamePtr& b) { return a == b || *a == *b; }

// Two layouts a ClassWithId may share: the same class, member names and declared types.
bool SameLayout(const NrbfStreamWriter::Layout& a, const NrbfStreamWriter::Layout& b) {
    return SameNames(a.names, b.names) && a.memberNames == b.memberNames && a.memberTypes == b.memberTypes;
}

// The id of a library the message names; a caller that names a library it did not list writes
// a stream no reader accepts.
auto LibraryLookup(const NrbfStreamWriter::LibraryIds& libraries) {
    // The lambda holds the list by reference, so it must not outlive the list.
    return [&libraries](const std::string& library) {
        for (const auto& [name, id] : libraries) {
            if (name == library) return id;
        }
        return std::int32_t{0};
    };
}

}  // namespace

NrbfStreamWriter::Layout::Layout(NrbfClassNamePtr classNames, std::vector<std::pair<std::string, NrbfType>> members)
    : names(std::move(classNames)) {
    for (auto& [name, type] : members) {
        memberNames.push_back(std::move(name));
        memberTypes.push_back(std::move(type));
    }
}

NrbfStreamWriter::LibraryIds NrbfStreamWriter::MessageStart(NrbfBytes& bytes, const std::vector<std::string>& libraries) {
    bytes.Header(kRootId);
    LibraryIds ids;
    std::int32_t id = kRootId + 1;
    for (const std::string& library : libraries) {
        ids.emplace_back(library, id);
        bytes.Library(id++, library);
    }
    return ids;
}

NrbfStreamWriter::NrbfStreamWriter(const std::vector<std::string>& libraries, std::size_t expectedBytes) {
    bytes_.out.reserve(expectedBytes);
    libraries_ = MessageStart(bytes_, libraries);
    // The libraries took the ids from 2 up: with two of them, 2 and 3 are gone and the next record
    // gets 4.
    nextId_ += static_cast<std::int32_t>(libraries_.size());
}

void NrbfStreamWriter::Single(float value) { bytes_.Little(std::bit_cast<std::uint32_t>(value)); }

NrbfStreamWriter::LayoutIds::Seen NrbfStreamWriter::LayoutIds::Find(const Layout& layout) const {
    // The address is tried first; contents are compared just for a layout not met before. Example:
    // A is written with id 4 and an equal B follows. Find(B) gives {4, false}, Note stores B under
    // 4, and the next Find(B) gives {4, true} without a scan.
    if (const auto known = ids_.find(&layout); known != ids_.end()) return {known->second, true};
    for (const auto& [first, firstId] : firstOfLayout_) {
        if (SameLayout(*first, layout)) return {firstId, false};
    }
    return {};
}

void NrbfStreamWriter::LayoutIds::Note(const Layout& layout, std::int32_t id, Seen seen) {
    if (seen.noted) return;
    if (seen.first == 0) firstOfLayout_.emplace_back(&layout, id);
    ids_.emplace(&layout, seen.first == 0 ? id : seen.first);
}

void NrbfStreamWriter::ClassStart(NrbfBytes& bytes, const LibraryIds& libraries, const Layout& layout, std::int32_t id,
                                  std::int32_t first) {
    if (first != 0) {
        bytes.ClassWithId(id, first);
        return;
    }
    bytes.ClassMetadata(
        id, *layout.names, layout.memberNames.size(), [&layout](std::size_t i) -> const std::string& { return layout.memberNames[i]; },
        [&layout](std::size_t i) -> const NrbfType& { return layout.memberTypes[i]; }, LibraryLookup(libraries));
}

void NrbfStreamWriter::ArrayStart(NrbfBytes& bytes, const LibraryIds& libraries, std::int32_t id, const NrbfType& element,
                                  std::size_t length) {
    bytes.ArrayStart(id, element, length, LibraryLookup(libraries));
}

void NrbfStreamWriter::ClassRecord(const Layout& layout, std::int32_t id) {
    // Find has to come before Note: the other way round a new layout would find itself, and the
    // record would name its own id instead of carrying its members.
    const LayoutIds::Seen seen = layoutIds_.Find(layout);
    layoutIds_.Note(layout, id, seen);
    ClassStart(bytes_, libraries_, layout, id, seen.first);
}

void NrbfStreamWriter::Array(std::int32_t id, const NrbfType& element, std::size_t length) {
    ArrayStart(bytes_, libraries_, id, element, length);
}

void NrbfStreamWriter::Reference(Body body, const void* subject) {
    // Two calls with the same subject give two ids and two records; sharing is left to the caller.
    const std::int32_t id = NextId();
    deferred_.push_back(Deferred{body, subject, id});
    bytes_.Record(NrbfRecordType::MemberReference);
    bytes_.Int32(id);
}

std::vector<std::uint8_t> NrbfStreamWriter::Finish() {
    // A deferred body may defer more records: they join the end of the queue.
    for (std::size_t next = 0; next < deferred_.size(); ++next) {
        // A copy, because the body may call Reference and make deferred_ reallocate, which would
        // leave a reference into it dangling.
        const Deferred record = deferred_[next];
        record.body(*this, record.subject, record.id);
    }
    bytes_.Record(NrbfRecordType::MessageEnd);
    return std::move(bytes_.out);
}

}  // namespace engine

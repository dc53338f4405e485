#pragma once
// NrbfStreamReader: reads back, record by record, a message as NrbfStreamWriter writes it, for a
// reader that fills its own data rather than an NrbfValue graph (a large save would make hundreds
// of thousands of nodes only to copy them out and throw them away). The caller states what it
// expects in the order the writer wrote it, as the writer's caller stated it: the same layouts,
// arrays, values and references, with the deferred records read in the order they were referred
// to. Every byte of the stream's structure (header, libraries, record starts, class layouts, ids)
// must be the one the writer would have written; values (numbers, flags, texts, lengths) are read.
//
// It holds the stream to the bounds NrbfReader holds it to. Anything else, whether a damaged file
// or a stream another writer laid out otherwise, throws Unexpected and leaves the caller to read
// the stream through NrbfReader, which reads every form and tells what is wrong with it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/format/NrbfBytes.h"
#include "engine/format/NrbfLimits.h"
#include "engine/format/NrbfStreamWriter.h"

namespace engine {

class NrbfStreamReader {
public:
    using Layout = NrbfStreamWriter::Layout;
    /// Reads a deferred record: its start (ClassRecord or Array) with `id`, then its values.
    /// `expected` is what the referring record noted for it (see Expect).
    using Body = void (*)(NrbfStreamReader& reader, void* subject, std::int32_t id, std::size_t expected);

    /// The stream is not one NrbfStreamWriter wrote for what the caller expects.
    struct Unexpected {};

    /// Reads the message's start: the header and the libraries the writer was given.
    NrbfStreamReader(std::span<const std::uint8_t> bytes, const std::vector<std::string>& libraries,
                     const NrbfLimits& limits);

    std::int32_t NextId() { return nextId_++; }

    /// The start of a class record of `layout` with `id`.
    void ClassRecord(const Layout& layout, std::int32_t id);
    /// The same, when one of two layouts may stand there: answers whether it is `layout` (and reads
    /// nothing when it is not).
    bool ClassRecordIs(const Layout& layout, std::int32_t id);
    /// The start of an array record of `element`s with `id`; answers its length.
    std::size_t Array(std::int32_t id, const NrbfType& element);

    // Values of primitive members and elements.
    bool Bool() { return Byte() != 0; }
    std::int32_t Int32();
    float Single();

    // Values where a record stands.
    std::string String();
    /// Reads a null when one comes next; answers whether it did.
    bool Null();
    /// Reads a run of nulls when one comes next, at most `room` long; answers its length, or 0.
    std::size_t Nulls(std::size_t room);
    /// A reference to a record to be read later by `body`; answers a ticket for Expect.
    std::size_t Reference(Body body, void* subject);
    /// Notes a number the referred record must agree with (a count the referring record holds).
    void Expect(std::size_t ticket, std::size_t expected) { deferred_[ticket].expected = expected; }

    /// Reads the deferred records and the message end.
    void Finish();

    [[noreturn]] static void Fail() { throw Unexpected{}; }

private:
    struct Deferred {
        Body body;
        void* subject;
        std::int32_t id;
        std::size_t expected;
    };

    void Need(std::size_t count) const {
        if (count > bytes_.size() - pos_) Fail();
    }
    std::uint8_t Byte() {
        Need(1);
        return bytes_[pos_++];
    }
    std::uint8_t PeekByte() const {
        Need(1);
        return bytes_[pos_];
    }
    /// The little-endian Int32 at `at`, which the caller has checked is there.
    std::int32_t LittleAt(std::size_t at) const;
    /// Reads the scratch's bytes when they come next; answers whether they did.
    bool Matches();
    void ChargeValues(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    NrbfLimits limits_;
    std::size_t pos_ = 0;
    std::size_t values_ = 0;
    std::size_t stringBytes_ = 0;
    NrbfBytes scratch_;  // what the writer would have written at this point
    NrbfStreamWriter::LibraryIds libraries_;
    NrbfStreamWriter::LayoutIds layoutIds_;
    std::int32_t nextId_ = NrbfStreamWriter::kRootId + 1;
    std::vector<Deferred> deferred_;
};

}  // namespace engine

/*
 * Checks a message by regenerating it: fixed parts such as the header, full class starts and array
 * starts are built into a scratch buffer by the writer's own functions and compared with the
 * stream at the read position. Values, strings and null runs are decoded directly. Ids are not
 * taken from the stream but counted here, so calls must come in the order the writer made them.
 * Referenced records queue up until Finish runs their bodies, and a mismatch throws.
 */
#include "engine/format/NrbfStreamReader.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint8_t RecordByte(NrbfRecordType type) { return static_cast<std::uint8_t>(type); }

}  // namespace

NrbfStreamReader::NrbfStreamReader(std::span<const std::uint8_t> bytes, const std::vector<std::string>& libraries,
                                   const NrbfLimits& limits)
    : bytes_(bytes), limits_(limits) {
    libraries_ = NrbfStreamWriter::MessageStart(scratch_, libraries);
    // Libraries take ids from the same counter as objects, so the first NextId comes after theirs.
    nextId_ += static_cast<std::int32_t>(libraries_.size());
    if (!Matches()) Fail();
}

bool NrbfStreamReader::Matches() {
    const std::vector<std::uint8_t>& expected = scratch_.out;
    // Subtracting from the size cannot wrap because pos_ never passes the end.
    const bool same = expected.size() <= bytes_.size() - pos_ &&
                      std::memcmp(bytes_.data() + pos_, expected.data(), expected.size()) == 0;
    if (same) pos_ += expected.size();
    // Cleared on a mismatch too, so the next expected piece starts from an empty buffer.
    scratch_.out.clear();
    return same;
}

void NrbfStreamReader::ChargeValues(std::size_t count) {
    // Compared before adding, which keeps values_ within maxValues and the subtraction from
    // wrapping.
    if (count > limits_.maxValues - values_) Fail();
    values_ += count;
}

void NrbfStreamReader::ClassRecord(const Layout& layout, std::int32_t id) {
    if (!ClassRecordIs(layout, id)) Fail();
}

bool NrbfStreamReader::ClassRecordIs(const Layout& layout, std::int32_t id) {
    const NrbfStreamWriter::LayoutIds::Seen seen = layoutIds_.Find(layout);
    const std::int32_t first = seen.first;
    if (first != 0) {
        // Most records name an earlier layout: nine bytes, checked where they stand.
        Need(9);
        if (bytes_[pos_] != RecordByte(NrbfRecordType::ClassWithId) || LittleAt(pos_ + 1) != id || LittleAt(pos_ + 5) != first) {
            return false;
        }
        pos_ += 9;
    } else {
        NrbfStreamWriter::ClassStart(scratch_, libraries_, layout, id, first);
        if (!Matches()) return false;
    }
    // Noted only after a match, so a false answer leaves position, layout ids and value count as
    // they were and the caller can try another layout.
    layoutIds_.Note(layout, id, seen);
    ChargeValues(layout.memberNames.size());
    return true;
}

std::size_t NrbfStreamReader::Array(std::int32_t id, const NrbfType& element) {
    // The length stands after the record byte and the id, and in a BinaryArray after its shape
    // and rank as well; the rest of the start is known once the length is.
    const std::size_t lengthAt = PeekByte() == RecordByte(NrbfRecordType::BinaryArray) ? 10 : 5;
    Need(lengthAt + 4);
    const std::int32_t length = LittleAt(pos_ + lengthAt);
    if (length < 0) Fail();
    // The length just read goes into the expected bytes, so the comparison tests all the other
    // fields: record type, id and element type.
    NrbfStreamWriter::ArrayStart(scratch_, libraries_, id, element, static_cast<std::size_t>(length));
    if (!Matches()) Fail();
    ChargeValues(static_cast<std::size_t>(length));
    return static_cast<std::size_t>(length);
}

std::int32_t NrbfStreamReader::LittleAt(std::size_t at) const {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes_[at + i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

std::int32_t NrbfStreamReader::Int32() {
    Need(4);
    const std::int32_t value = LittleAt(pos_);
    pos_ += 4;
    return value;
}

float NrbfStreamReader::Single() { return std::bit_cast<float>(Int32()); }

std::string NrbfStreamReader::String() {
    if (Byte() != RecordByte(NrbfRecordType::BinaryObjectString) || Int32() != NextId()) Fail();
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t part = Byte();
        // The fifth byte may add only three bits, keeping the length within 31 bits and ending the
        // loop. For example, AC 02 gives 0x2C + (2 << 7) = 300.
        if (shift == 28 && part > 0x07) Fail();
        length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
        if ((part & 0x80) == 0) break;
    }
    Need(length);
    stringBytes_ += length;
    if (stringBytes_ > limits_.maxStringBytes) Fail();
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return text;
}

bool NrbfStreamReader::Null() {
    if (PeekByte() != RecordByte(NrbfRecordType::ObjectNull)) return false;
    ++pos_;
    return true;
}

std::size_t NrbfStreamReader::Nulls(std::size_t room) {
    const std::uint8_t type = PeekByte();
    std::size_t count = 0;
    if (type == RecordByte(NrbfRecordType::ObjectNull)) {
        count = 1;
        ++pos_;
    } else if (type == RecordByte(NrbfRecordType::ObjectNullMultiple256)) {
        ++pos_;
        count = Byte();
    } else if (type == RecordByte(NrbfRecordType::ObjectNullMultiple)) {
        ++pos_;
        const std::int32_t run = Int32();
        if (run < 0) Fail();
        count = static_cast<std::size_t>(run);
    } else {
        return 0;
    }
    // An empty run is refused because 0 tells the caller that no null stood here.
    if (count == 0 || count > room) Fail();
    return count;
}

std::size_t NrbfStreamReader::Reference(Body body, void* subject) {
    const std::int32_t id = NextId();
    if (Byte() != RecordByte(NrbfRecordType::MemberReference) || Int32() != id) Fail();
    // The id is claimed now though the body runs later, so subject must stay alive until Finish.
    // The ticket is an index, which stays good as the queue grows.
    deferred_.push_back(Deferred{body, subject, id, 0});
    return deferred_.size() - 1;
}

void NrbfStreamReader::Finish() {
    // A deferred body may defer more records: they join the end of the queue.
    for (std::size_t next = 0; next < deferred_.size(); ++next) {
        // Copied because the body may grow deferred_ and move its elements.
        const Deferred record = deferred_[next];
        record.body(*this, record.subject, record.id, record.expected);
    }
    if (Byte() != RecordByte(NrbfRecordType::MessageEnd)) Fail();
}

}  // namespace engine

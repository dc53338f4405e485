// The reader against damaged and hostile streams: every one must end in a clear error, with
// bounded memory, and never in a crash (the sanitizer build runs these).

#include "engine/format/NrbfArray.h"
#include "engine/format/NrbfClrType.h"
#include "engine/format/NrbfCollections.h"
#include "engine/format/NrbfObject.h"
#include "engine/format/NrbfLimits.h"
#include "engine/format/NrbfReader.h"
#include "engine/format/NrbfWriter.h"
#include "engine/format/Vector3SerializationSurrogate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::NrbfLimits;
using engine::NrbfReader;

// Writes raw records; every stream starts with a header whose root is id 1 unless told otherwise.
class Stream {
public:
    explicit Stream(std::int32_t root = 1) { U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Stream& U8(std::uint8_t b) {
        bytes_.push_back(b);
        return *this;
    }
    Stream& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Stream& Str(const std::string& s) {
        std::size_t length = s.size();
        for (; length >= 0x80; length >>= 7) U8(static_cast<std::uint8_t>(0x80 | (length & 0x7F)));
        U8(static_cast<std::uint8_t>(length));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    Stream& String(std::int32_t id, const std::string& s) { return U8(6).I32(id).Str(s); }
    Stream& ObjectArray(std::int32_t id, std::int32_t length) { return U8(16).I32(id).I32(length); }
    Stream& Reference(std::int32_t id) { return U8(9).I32(id); }
    // SystemClassWithMembersAndTypes "C" with one member "m" of the given binary type (no extra info).
    Stream& OneMemberClass(std::int32_t id, std::uint8_t binaryType) { return U8(4).I32(id).Str("C").I32(1).Str("m").U8(binaryType); }
    Stream& End() { return U8(11); }
    std::vector<std::uint8_t> Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// `length` object arrays, each holding the next: in place, or as top-level records joined by references.
std::vector<std::uint8_t> Chain(int length, bool inPlace) {
    Stream s;
    for (int id = 1; id < length; ++id) {
        s.ObjectArray(id, 1);
        if (!inPlace) s.Reference(id + 1);
    }
    return s.ObjectArray(length, 0).End().Bytes();
}

// A small graph with every record kind our writer emits: libraries, class records with and
// without a library, ClassWithId, strings, references, boxed primitives, all array records,
// runs of nulls, a struct in place and the generic collections.
engine::NrbfValue CompactGraph() {
    using namespace engine;
    const NrbfClrType str = NrbfClrType::String();
    const NrbfClrType flag = NrbfClrType::Class("Casebook.PeerFlag", Vector3SerializationSurrogate::kAssembly);
    auto first = NrbfObject::Make(flag.FullName(), flag.Assembly());
    first->Add("Name", str, NrbfValue::String("a"));
    auto second = NrbfObject::Make(flag.FullName(), flag.Assembly());
    second->Add("Name", str, NrbfValue());
    const NrbfValue shared = NrbfValue::Object(first);
    auto root = NrbfObject::Make(flag.FullName() + "s", flag.Assembly());
    root->Add("one", flag, shared)
        .Add("two", flag, NrbfValue::Object(second))
        .Add("again", NrbfClrType::Object(), shared)
        .Add("boxed", NrbfClrType::Object(), NrbfValue::Int64(-2))
        .Add("where", Vector3SerializationSurrogate::Type(), Vector3SerializationSurrogate::GetObjectData({1, 2, 3}))
        .Add("flags", NrbfClrType::ArrayOf(flag), NrbfCollections::MakeArray(flag, {shared, NrbfValue(), NrbfValue()}))
        .Add("objects", NrbfClrType::ArrayOf(NrbfClrType::Object()),
             NrbfCollections::MakeArray(NrbfClrType::Object(), {NrbfValue::Bool(true), NrbfValue::String("b")}))
        .Add("set", NrbfClrType::HashSet(str), NrbfCollections::MakeHashSet(str, {NrbfValue::String("c")}))
        .Add("map", NrbfClrType::Dictionary(str, NrbfClrType::List(str)),
             NrbfCollections::MakeDictionary(str, NrbfClrType::List(str),
                                             {{NrbfValue::String("k"), NrbfCollections::MakeList(str, {NrbfValue()})}}));
    return NrbfValue::Object(root);
}

std::vector<std::uint8_t> CompactStream() {
    const auto bytes = engine::NrbfWriter::Write(CompactGraph());
    EXPECT_TRUE(bytes.IsOk()) << bytes.Error();
    return bytes ? bytes.Value() : std::vector<std::uint8_t>{};
}

struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;
};

TEST(NrbfReader, ReportsMalformedStreams) {
    const Case cases[] = {
        {"empty input", {}, "truncated"},
        {"no header", {11}, "no stream header"},
        {"other format version", {0, 1, 0, 0, 0, 255, 255, 255, 255, 2, 0, 0, 0, 0, 0, 0, 0, 11}, "version"},
        {"no MessageEnd", Stream().String(1, "s").Bytes(), "truncated"},
        {"root not in stream", Stream().String(2, "s").End().Bytes(), "root object 1"},
        {"string longer than the stream", Stream().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).U8('a').Bytes(), "truncated"},
        {"string length over five bytes", Stream().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F).Bytes(), "string length"},
        {"huge primitive array", Stream().U8(15).I32(1).I32(0x7FFFFFFF).U8(8).I32(5).End().Bytes(), "truncated"},
        {"huge array of nulls", Stream().ObjectArray(1, 0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).End().Bytes(), "allows"},
        {"negative array length", Stream().ObjectArray(1, -1).End().Bytes(), "negative"},
        {"null run past the array", Stream().ObjectArray(1, 2).U8(13).U8(3).End().Bytes(), "run of nulls"},
        {"dangling reference", Stream().ObjectArray(1, 1).Reference(99).End().Bytes(), "not in the stream"},
        {"reference cycle", Stream().ObjectArray(1, 1).Reference(1).End().Bytes(), "cycle"},
        {"reference chain too deep", Chain(100, false), "deeper than 64"},
        {"arrays nested in place too deep", Chain(100, true), "deeper than 64"},
        {"duplicate object id", Stream().ObjectArray(1, 1).String(1, "again").End().Bytes(), "used twice"},
        {"object id 0", Stream().ObjectArray(1, 1).String(0, "zero").End().Bytes(), "object id 0"},
        {"reference at the top level", Stream().Reference(1).End().Bytes(), "reference at the top level"},
        {"class without member types", Stream().U8(2).I32(1).Str("C").I32(0).End().Bytes(), "record type 2"},
        {"method call record", Stream().U8(21).End().Bytes(), "record type 21"},
        {"Decimal value", Stream().ObjectArray(1, 1).U8(8).U8(5).Str("1.5").End().Bytes(), "Decimal"},
        {"DateTime array", Stream().U8(15).I32(1).I32(1).U8(13).End().Bytes(), "DateTime"},
        {"unknown member type", Stream().OneMemberClass(1, 9).End().Bytes(), "unknown member type"},
        {"unknown library", Stream().U8(5).I32(1).Str("C").I32(0).I32(7).End().Bytes(), "unknown library"},
        {"unknown metadata", Stream().U8(1).I32(1).I32(5).End().Bytes(), "unknown metadata"},
        {"member count beyond the stream", Stream().U8(4).I32(1).Str("C").I32(0x7FFFFFFF).Bytes(), "truncated"},
        {"Int32 in a String member", Stream().OneMemberClass(1, 1).U8(8).U8(8).I32(5).End().Bytes(),
         "declared String but holds Int32"},
        {"string array in a String member", Stream().OneMemberClass(1, 1).U8(17).I32(2).I32(0).End().Bytes(),
         "declared String but holds String[]"},
        {"reference to an array from a String member",
         Stream().OneMemberClass(1, 1).Reference(2).ObjectArray(2, 0).End().Bytes(), "where String is declared"},
        {"null run in a member", Stream().OneMemberClass(1, 2).U8(13).U8(2).End().Bytes(), "record type 13"},
        {"malformed Char", Stream().U8(15).I32(1).I32(1).U8(3).U8(0xC0).U8(0x41).End().Bytes(), "Char"},
    };
    for (const Case& c : cases) {
        const auto read = NrbfReader::Read(c.bytes);
        EXPECT_FALSE(read.IsOk()) << c.name;
        EXPECT_NE(read.Error().find(c.error), std::string::npos) << c.name << ": " << read.Error();
    }
}

TEST(NrbfReader, ReadsTheSmallestWellFormedStreams) {
    // The same shapes as the failing cases above, well formed: the failures are not accidents.
    const auto text = NrbfReader::Read(Stream().String(1, "s").End().Bytes());
    ASSERT_TRUE(text.IsOk()) << text.Error();
    EXPECT_EQ(*text->AsString(), "s");
    const auto chain = NrbfReader::Read(Chain(60, false));
    EXPECT_TRUE(chain.IsOk()) << chain.Error();
    const auto forward = NrbfReader::Read(Stream().ObjectArray(1, 3).Reference(2).U8(13).U8(2).String(2, "later").End().Bytes());
    ASSERT_TRUE(forward.IsOk()) << forward.Error();
    EXPECT_EQ(forward->AsArray()->Size(), 3u);
    EXPECT_EQ(*forward->AsArray()->Elements()[0].AsString(), "later");
    // Records the root does not reach are read and dropped, even in a cycle (the leak check sees it).
    const auto stray = NrbfReader::Read(Stream().String(1, "root").ObjectArray(2, 1).Reference(3).ObjectArray(3, 1).Reference(2).End().Bytes());
    ASSERT_TRUE(stray.IsOk()) << stray.Error();
    EXPECT_EQ(*stray->AsString(), "root");
    // A root written in place inside a record it does not reach keeps its value.
    const auto inside = NrbfReader::Read(Stream(2).OneMemberClass(1, 1).String(2, "inside").End().Bytes());
    ASSERT_TRUE(inside.IsOk()) << inside.Error();
    ASSERT_NE(inside->AsString(), nullptr) << inside->Describe();
    EXPECT_EQ(*inside->AsString(), "inside");
    // A struct written in place is boxed when it is the root, so it writes out and reads back equal.
    const auto boxed = NrbfReader::Read(Stream(2).OneMemberClass(1, 2).OneMemberClass(2, 1).String(3, "x").End().Bytes());
    ASSERT_TRUE(boxed.IsOk()) << boxed.Error();
    ASSERT_NE(boxed->AsObject(), nullptr) << boxed->Describe();
    EXPECT_FALSE(boxed->AsObject()->IsValueType());
    const auto again = NrbfReader::Read(engine::NrbfWriter::Write(boxed.Value()).Value());
    ASSERT_TRUE(again.IsOk()) << again.Error();
    EXPECT_TRUE(again.Value() == boxed.Value());
}

// Two liberties the runtime's own reader takes, which files written by it may rely on.
TEST(NrbfReader, ReadsAsTheRuntimeDoesBooleanBytesAboveOneAndBytesAfterTheEnd) {
    for (const std::uint8_t byte : {0, 1, 2, 0x80, 0xFF}) {
        const auto flags = NrbfReader::Read(Stream().U8(15).I32(1).I32(1).U8(1).U8(byte).End().Bytes());
        ASSERT_TRUE(flags.IsOk()) << int(byte) << ": " << flags.Error();
        EXPECT_EQ(flags->AsArray()->Elements()[0].AsBool(), byte != 0) << int(byte);
    }
    const auto trailed = NrbfReader::Read(Stream().String(1, "s").End().U8(0).U8(0xFF).U8(11).Bytes());
    ASSERT_TRUE(trailed.IsOk()) << trailed.Error();
    EXPECT_EQ(*trailed->AsString(), "s");
}

TEST(NrbfReader, EveryTruncationOfAStreamFailsCleanly) {
    const std::vector<std::uint8_t> whole = CompactStream();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const std::vector<std::uint8_t> prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        ASSERT_FALSE(NrbfReader::Read(prefix).IsOk()) << "a prefix of " << length << " bytes was accepted";
    }
    const auto read = NrbfReader::Read(whole);
    ASSERT_TRUE(read.IsOk()) << read.Error();
    EXPECT_TRUE(read.Value() == CompactGraph());
}

TEST(NrbfReader, EveryFlippedByteOfAStreamIsReadOrRefusedWithoutHarm) {
    const std::vector<std::uint8_t> whole = CompactStream();
    for (std::size_t i = 0; i < whole.size(); ++i) {
        for (const std::uint8_t mask : {0x01, 0x80, 0xFF}) {
            std::vector<std::uint8_t> damaged = whole;
            damaged[i] ^= mask;
            const auto read = NrbfReader::Read(damaged);
            if (read.IsOk()) continue;
            // A refusal says where the stream went wrong and why; one byte of damage must never
            // make the reader reach for more memory than the stream could describe.
            const std::string& error = read.Error();
            const std::string where = "unreadable object graph at byte ";
            EXPECT_EQ(error.rfind(where, 0), 0u) << "byte " << i << ": " << error;
            const std::size_t reason = error.find(": ", where.size());
            EXPECT_TRUE(reason != std::string::npos && reason + 2 < error.size()) << "byte " << i << ": " << error;
            EXPECT_EQ(error.find("out of memory"), std::string::npos) << "byte " << i << ": " << error;
        }
    }
}

TEST(NrbfReader, HoldsSharedStringsToTheStringBudget) {
    // One 200-byte string referenced 100 times is 20000 bytes of text once the graph is built.
    Stream s;
    s.ObjectArray(1, 100).String(2, std::string(200, 'x'));
    for (int i = 1; i < 100; ++i) s.Reference(2);
    const std::vector<std::uint8_t> bytes = s.End().Bytes();
    NrbfLimits tight;
    tight.maxStringBytes = 10000;
    const auto refused = NrbfReader::Read(bytes, tight);
    EXPECT_FALSE(refused.IsOk());
    EXPECT_NE(refused.Error().find("string data"), std::string::npos) << refused.Error();
    EXPECT_TRUE(NrbfReader::Read(bytes).IsOk());
}

}  // namespace

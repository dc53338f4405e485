// Our writer against our reader: graphs come back equal, shared nodes stay shared, and the
// writer refuses graphs that do not match their own declarations.

#include "PeerSample.h"

#include "engine/format/NrbfArray.h"
#include "engine/format/NrbfClrType.h"
#include "engine/format/NrbfCollections.h"
#include "engine/format/NrbfObject.h"
#include "engine/format/NrbfReader.h"
#include "engine/format/NrbfWriter.h"
#include "engine/format/Vector3SerializationSurrogate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace engine;

// The Casebook classes built below carry this library name. The List records built by hand in the
// collections test pass an empty one instead.
const std::string kLibrary = Vector3SerializationSurrogate::kAssembly;

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros only compile in functions that
// return void. After a failure it returns a null value, so callers check AsObject or AsArray for
// nullptr before they dereference the result.
NrbfValue RoundTrip(const NrbfValue& root) {
    const auto bytes = NrbfWriter::Write(root);
    EXPECT_TRUE(bytes.IsOk()) << bytes.Error();
    if (!bytes) return {};
    const auto read = NrbfReader::Read(bytes.Value());
    EXPECT_TRUE(read.IsOk()) << read.Error();
    return read ? read.Value() : NrbfValue();
}

// The declared type and the value are separate arguments so that they can disagree. The round
// trips pass a matching pair, or Object around a primitive; the refusal test passes pairs such as
// Int32 with a string and expects the mismatch to come out of Write.
NrbfValue OneMember(const NrbfType& type, NrbfValue value) {
    auto record = NrbfObject::Make("Casebook.Holder", kLibrary);
    record->Add("value", type, std::move(value));
    return NrbfValue::Object(std::move(record));
}

// Equality compares the result with the graph that went in, while ExpectPeerSample checks the
// fields of the result on its own. A mistake in operator== therefore cannot hide a lost field.
TEST(NrbfRoundTrip, TheSampleRecordComesBackEqual) {
    const NrbfValue sample = casebook_test::BuildPeerSample();
    const NrbfValue back = RoundTrip(sample);
    EXPECT_TRUE(back == sample);
    casebook_test::ExpectPeerSample(back);
}

TEST(NrbfRoundTrip, EveryPrimitiveKeepsItsTypeAndValue) {
    // Mostly the ends of each type's range, where a wrong width or sign would show. The three
    // Chars take one, two and three bytes in UTF-8, so the reader has to work out the length of
    // each from its bytes.
    const NrbfValue cases[] = {
        NrbfValue::Bool(true),
        NrbfValue::Byte(255),
        NrbfValue::SByte(-128),
        NrbfValue::Char(u'A'),
        NrbfValue::Char(u'\u00e9'),
        NrbfValue::Char(u'\u4e2d'),
        NrbfValue::Int16(-32768),
        NrbfValue::UInt16(65535),
        NrbfValue::Int32(std::numeric_limits<std::int32_t>::min()),
        NrbfValue::UInt32(std::numeric_limits<std::uint32_t>::max()),
        NrbfValue::Int64(std::numeric_limits<std::int64_t>::min()),
        NrbfValue::UInt64(std::numeric_limits<std::uint64_t>::max()),
        NrbfValue::Single(-std::numeric_limits<float>::infinity()),
        NrbfValue::Single(1.0e-40f),  // subnormal
        NrbfValue::Double(-0.1),
    };
    for (const NrbfValue& value : cases) {
        // The dereference relies on every case being a primitive. The type found here then
        // declares both the typed member and the array, so a new case needs no other change.
        const NrbfPrimitiveType type = *value.Primitive();
        SCOPED_TRACE(std::string(PrimitiveName(type)));
        // As a typed member, boxed in an object member, and in a primitive array.
        const NrbfValue typed = RoundTrip(OneMember(NrbfType::Primitive(type), value));
        ASSERT_NE(typed.AsObject(), nullptr);
        EXPECT_TRUE(typed.AsObject()->Get("value") == value);
        // Declared as Object, the member's declaration no longer tells the primitive type, so the
        // type must travel with the value in the stream.
        const NrbfValue boxed = RoundTrip(OneMember(NrbfType::Object(), value));
        ASSERT_NE(boxed.AsObject(), nullptr);
        EXPECT_TRUE(boxed.AsObject()->Get("value") == value);
        // Two copies are written and the second is checked: it only reads back right if the reader
        // moved on by exactly the width of the first.
        const NrbfValue array = RoundTrip(NrbfValue::Array(NrbfArray::Make(NrbfType::Primitive(type), {value, value})));
        ASSERT_NE(array.AsArray(), nullptr);
        EXPECT_TRUE(array.AsArray()->Elements().at(1) == value);
    }
}

// One node is reachable by three paths: two members and an element of the list's array. Comparing
// values would not be enough, since three equal copies would pass too.
TEST(NrbfRoundTrip, ASharedRecordIsWrittenOnceAndReadBackAsOneNode) {
    auto flag = NrbfObject::Make("Casebook.PeerFlag", kLibrary);
    flag->Add("Name", NrbfType::String(), NrbfValue::String("b_shared"));
    const NrbfValue shared = NrbfValue::Object(flag);
    const NrbfClrType flagType = NrbfClrType::Class("Casebook.PeerFlag", kLibrary);
    auto root = NrbfObject::Make("Casebook.Holder", kLibrary);
    root->Add("first", flagType, shared).Add("again", flagType, shared).Add("inList", NrbfClrType::List(flagType),
                                                                            NrbfCollections::MakeList(flagType, {shared}));
    const NrbfValue back = RoundTrip(NrbfValue::Object(root));
    ASSERT_NE(back.AsObject(), nullptr);
    // A reference into the graph that `back` owns, so `back` has to stay alive for the rest of the
    // test.
    const NrbfObject& holder = *back.AsObject();
    const auto list = NrbfCollections::ReadList(holder.Get("inList"));
    ASSERT_TRUE(list.IsOk()) << list.Error();
    // These compare node addresses, not contents: the same address means that the reader resolved
    // each path to a single object.
    EXPECT_EQ(holder.Get("first").AsObject(), holder.Get("again").AsObject());
    EXPECT_EQ(holder.Get("first").AsObject(), list->at(0).AsObject());
    EXPECT_EQ(*holder.Get("first").AsObject()->Get("Name").AsString(), "b_shared");
}

// With strings at 0 and 300 of 600 elements, the nulls fill 1 to 299 and 301 to 599. Each run of
// 299 is longer than the 255 that a one-byte run count can hold, and the second one ends the array
// with no element after it.
TEST(NrbfRoundTrip, LongRunsOfNullsInArraysComeBackInPlace) {
    std::vector<NrbfValue> items(600);
    items[0] = NrbfValue::String("first");
    items[300] = NrbfValue::String("middle");  // 299 nulls before, 299 after
    const NrbfValue back = RoundTrip(NrbfCollections::MakeArray(NrbfClrType::String(), items));
    ASSERT_NE(back.AsArray(), nullptr);
    EXPECT_TRUE(back == NrbfCollections::MakeArray(NrbfClrType::String(), items));
}

TEST(NrbfWriter, RefusesGraphsThatDoNotMatchTheirDeclarations) {
    // The array must exist before it can hold itself, so it starts with a null element that is
    // then replaced.
    auto cyclic = NrbfArray::Make(NrbfType::Object(), {NrbfValue()});
    cyclic->SetElement(0, NrbfValue::Array(cyclic));
    // One empty array wrapped 70 times gives 71 nested levels, past the limit of 64 named in the
    // expected error. There is no cycle in it, so depth alone must cause the refusal.
    NrbfValue deep = NrbfValue::Array(NrbfArray::Make(NrbfType::Object(), {}));
    for (int i = 0; i < 70; ++i) deep = NrbfValue::Array(NrbfArray::Make(NrbfType::Object(), {deep}));

    // `error` is a fragment to be found anywhere in the message, so wording around it may change
    // without breaking the case.
    const struct {
        const char* name;
        NrbfValue root;
        const char* error;
    } cases[] = {
        {"null root", NrbfValue(), "root"},
        {"primitive root", NrbfValue::Int32(1), "root"},
        {"string in an Int32 member", OneMember(NrbfType::Primitive(NrbfPrimitiveType::Int32), NrbfValue::String("1")),
         "member value of Casebook.Holder is declared Int32 but holds String"},
        {"null in an Int32 member", OneMember(NrbfType::Primitive(NrbfPrimitiveType::Int32), NrbfValue()), "holds null"},
        {"Int32 in a String member", OneMember(NrbfType::String(), NrbfValue::Int32(1)), "declared String"},
        {"string array in a bool array member",
         OneMember(NrbfType::PrimitiveArray(NrbfPrimitiveType::Boolean),
                   NrbfCollections::MakeArray(NrbfClrType::String(), {})),
         "declared Boolean[]"},
        {"Int32 in a string array", NrbfCollections::MakeArray(NrbfClrType::String(), {NrbfValue::Int32(1)}),
         "element 0"},
        {"Decimal array", NrbfValue::Array(NrbfArray::Make(NrbfType::Primitive(NrbfPrimitiveType::Decimal), {})),
         "unsupported element type"},
        {"lone surrogate Char", OneMember(NrbfType::Primitive(NrbfPrimitiveType::Char), NrbfValue::Char(0xD800)),
         "surrogate"},
        {"reference cycle", NrbfValue::Array(cyclic), "cycle"},
        {"nesting too deep", deep, "deeper than 64"},
    };
    for (const auto& c : cases) {
        const auto written = NrbfWriter::Write(c.root);
        EXPECT_FALSE(written.IsOk()) << c.name;
        EXPECT_NE(written.Error().find(c.error), std::string::npos) << c.name << ": " << written.Error();
    }
    cyclic->SetElement(0, NrbfValue());  // break the cycle so the node is freed
}

TEST(NrbfCollections, ReadersReportRecordsThatAreNotTheCollectionAskedFor) {
    const NrbfClrType str = NrbfClrType::String();
    const NrbfValue list = NrbfCollections::MakeList(str, {NrbfValue::String("a")});
    // The record claims two elements while its array holds one. Trusting `_size` would read past
    // the end of `_items`, so ReadList has to compare the two.
    auto overlong = NrbfObject::Make(NrbfClrType::List(str).FullName(), "");
    overlong->Add("_items", NrbfType::StringArray(), NrbfCollections::MakeArray(str, {NrbfValue::String("a")}))
        .Add("_size", NrbfType::Primitive(NrbfPrimitiveType::Int32), NrbfValue::Int32(2));
    // Even with a size of 0, where no element would be read, a list without its `_items` member is
    // refused.
    auto noItems = NrbfObject::Make(NrbfClrType::List(str).FullName(), "");
    noItems->Add("_size", NrbfType::Primitive(NrbfPrimitiveType::Int32), NrbfValue::Int32(0));

    // The same well-formed list is offered to the readers of other collections, so the refusal
    // comes from the kind of record and not from damage in it.
    EXPECT_FALSE(NrbfCollections::ReadDictionary(list).IsOk());
    EXPECT_FALSE(NrbfCollections::ReadHashSet(list).IsOk());
    EXPECT_FALSE(NrbfCollections::ReadList(NrbfValue()).IsOk());
    EXPECT_FALSE(NrbfCollections::ReadList(NrbfValue::String("a")).IsOk());
    EXPECT_FALSE(NrbfCollections::ReadArray(list).IsOk());
    const auto tooLong = NrbfCollections::ReadList(NrbfValue::Object(overlong));
    EXPECT_NE(tooLong.Error().find("exceeds"), std::string::npos) << tooLong.Error();
    EXPECT_FALSE(NrbfCollections::ReadList(NrbfValue::Object(noItems)).IsOk());
}

TEST(Vector3SerializationSurrogate, ReadsOnlyARecordWithThreeSingles) {
    using Surrogate = Vector3SerializationSurrogate;
    // Builds a struct with x = 1 and y = 2; only the class name and z vary. A null z leaves the
    // member out altogether, and otherwise z is declared with the primitive type of the value
    // passed, so a Double z is consistent in itself and only wrong for a vector.
    auto make = [](const char* className, NrbfValue z) {
        auto record = NrbfObject::MakeStruct(className, kLibrary);
        record->Add("x", NrbfType::Primitive(NrbfPrimitiveType::Single), NrbfValue::Single(1))
            .Add("y", NrbfType::Primitive(NrbfPrimitiveType::Single), NrbfValue::Single(2));
        if (!z.IsNull()) record->Add("z", NrbfType::Primitive(*z.Primitive()), z);
        return NrbfValue::Object(std::move(record));
    };
    EXPECT_EQ(Surrogate::SetObjectData(make(Surrogate::kTypeName, NrbfValue::Single(3))), glm::vec3(1, 2, 3));
    // The number 3 fits a Single exactly, yet it is refused as a Double: the member's type has to
    // match, and no conversion is made.
    EXPECT_FALSE(Surrogate::SetObjectData(make(Surrogate::kTypeName, NrbfValue::Double(3))).has_value());
    EXPECT_FALSE(Surrogate::SetObjectData(make(Surrogate::kTypeName, NrbfValue())).has_value());
    // All three members are right here, so only the class name can cause the refusal.
    EXPECT_FALSE(Surrogate::SetObjectData(make("Casebook.Other", NrbfValue::Single(3))).has_value());
    EXPECT_FALSE(Surrogate::SetObjectData(NrbfValue()).has_value());
}

}  // namespace

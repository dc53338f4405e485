/*
 * Builds one save-like record as a tree of values and checks a tree of the same shape against
 * literals. Small builders for flags, units, areas and lists feed BuildPeerSample, which hangs
 * their results on a single record. ExpectPeerSample goes the other way, down through the reading
 * helpers into one check per group of members. Expected names, values and order are written out a
 * second time on the checking side, so a change to the builder needs the matching change there.
 */
#include "PeerSample.h"

#include "engine/format/NrbfArray.h"
#include "engine/format/NrbfClrType.h"
#include "engine/format/NrbfCollections.h"
#include "engine/format/NrbfObject.h"
#include "engine/format/Vector3SerializationSurrogate.h"

#include <gtest/gtest.h>

namespace casebook_test {

using engine::NrbfClrType;
using engine::NrbfCollections;
using engine::NrbfEntry;
using engine::NrbfObject;
using engine::NrbfPrimitiveType;
using engine::NrbfValue;
using Surrogate = engine::Vector3SerializationSurrogate;

// The text holds JSON inside JSON: the quotes within Rebinds carry a backslash of their own, so
// the inner object stays a plain string to the outer parser. In UTF-8 the accented letters take
// two bytes and the euro sign and the Chinese character three, so byte count and character count
// differ. The 120 padding characters and the rest bring the length past 127.
const std::string kSettingsText =
    "[{\n    \"Language\": \"Espa\u00f1ol\",\n    \"MusicVolume\": 10,\n    \"Rebinds\": \"{\\\"bindings\\\":[]}\",\n"
    "    \"Note\": \"\u00fcber \u20ac \u4e2d\",\n    \"Padding\": \"" +
    std::string(120, 'x') + "\"\n}]";

namespace {

// Constants in one source file are initialised from top to bottom, so this has to stay above the
// class types built from it.
const std::string kAssembly = Surrogate::kAssembly;
const NrbfClrType kString = NrbfClrType::String();
const NrbfClrType kInt = NrbfClrType::Primitive(NrbfPrimitiveType::Int32);
const NrbfClrType kBool = NrbfClrType::Primitive(NrbfPrimitiveType::Boolean);
const NrbfClrType kFlag = NrbfClrType::Class("Casebook.PeerFlag", kAssembly);
const NrbfClrType kUnit = NrbfClrType::Class("Casebook.PeerUnit", kAssembly);
const NrbfClrType kArea = NrbfClrType::Class("Casebook.PeerArea", kAssembly);

// Eight times twenty characters make 160, the last one a space. The builder and ExpectCollections
// both call this, so the two cannot drift apart.
std::string LongDescription() {
    std::string text;
    for (int i = 0; i < 8; ++i) text += "A long description. ";
    return text;
}

// The description comes in as a value rather than a string so that a caller can pass null. The
// sample has one flag with an empty description and one with a null one, and the two must stay
// apart.
NrbfValue Flag(bool value, NrbfValue description, const std::string& name) {
    auto record = NrbfObject::Make(kFlag.FullName(), kAssembly);
    record->Add("Value", kBool, NrbfValue::Bool(value))
        .Add("Description", kString, std::move(description))
        .Add("Name", kString, NrbfValue::String(name));
    return NrbfValue::Object(std::move(record));
}

NrbfValue Unit(const glm::vec3& position, NrbfValue conversation) {
    auto record = NrbfObject::Make(kUnit.FullName(), kAssembly);
    // The surrogate supplies both the declared type and the value; ExpectVector undoes this with
    // SetObjectData.
    record->Add("Position", Surrogate::Type(), Surrogate::GetObjectData(position))
        .Add("Conversation", kString, std::move(conversation));
    return NrbfValue::Object(std::move(record));
}

// An empty entry list gives an empty dictionary and not a null member, which ExpectAreas relies on
// for the lake's flags and the cabin's units.
NrbfValue Area(std::vector<NrbfEntry> units, std::vector<NrbfEntry> flags) {
    auto record = NrbfObject::Make(kArea.FullName(), kAssembly);
    // Key and value types are named twice, for the member and for the dictionary put in it, and
    // the two have to agree.
    record->Add("units", NrbfClrType::Dictionary(kString, kUnit), NrbfCollections::MakeDictionary(kString, kUnit, std::move(units)))
        .Add("flags", NrbfClrType::Dictionary(kString, kFlag), NrbfCollections::MakeDictionary(kString, kFlag, std::move(flags)));
    return NrbfValue::Object(std::move(record));
}

NrbfValue S(const char* text) { return NrbfValue::String(text); }

NrbfValue BoolList(std::vector<bool> values) {
    std::vector<NrbfValue> items;
    // A vector of bool packs its elements and hands out proxies, so an element is read into a
    // plain bool before it is wrapped.
    for (const bool b : values) items.push_back(NrbfValue::Bool(b));
    return NrbfCollections::MakeList(kBool, std::move(items));
}

// Reading helpers: each fails the test with the reader's message when the shape is wrong.
const NrbfObject& Record(const NrbfValue& value, const std::string& className) {
    // Returned by reference when the value is no object, so it has to outlive the call. The
    // caller's field checks then run on and fail instead of following a null pointer.
    static const NrbfObject kEmpty("", "");
    const NrbfObject* record = value.AsObject();
    // An ASSERT would not compile here, because it returns without a value; hence EXPECT and the
    // test of the pointer after it.
    EXPECT_NE(record, nullptr) << "expected " << className << ", found " << value.Describe();
    if (!record) return kEmpty;
    // A wrong class name is reported, but the record is still returned, so its fields are checked
    // as well.
    EXPECT_EQ(record->ClassName(), className);
    return *record;
}

// A failed read is reported here and comes back as an empty vector. Callers therefore compare keys
// or size with an ASSERT before they index, and a check for emptiness cannot hide a failed read.
std::vector<NrbfEntry> Map(const NrbfValue& value) {
    auto entries = NrbfCollections::ReadDictionary(value);
    EXPECT_TRUE(entries.IsOk()) << entries.Error();
    return entries ? entries.Value() : std::vector<NrbfEntry>{};
}

std::vector<NrbfValue> List(const NrbfValue& value) {
    auto items = NrbfCollections::ReadList(value);
    EXPECT_TRUE(items.IsOk()) << items.Error();
    return items ? items.Value() : std::vector<NrbfValue>{};
}

// A null value fails too, so members that should be null are tested with IsNull and not through
// this.
std::string Str(const NrbfValue& value) {
    const std::string* text = value.AsString();
    EXPECT_NE(text, nullptr) << "expected a string, found " << value.Describe();
    return text ? *text : std::string();
}

// The ASSERT guards the dereference below and leaves this helper alone, so the calling check goes
// on. Exact comparison works because the sample's coordinates, such as 100.125, have exact float
// values.
void ExpectVector(const NrbfValue& value, const glm::vec3& expected) {
    const auto vector = Surrogate::SetObjectData(value);
    ASSERT_TRUE(vector.has_value()) << "not a vector: " << value.Describe();
    EXPECT_EQ(*vector, expected);
}

// No description means that null is expected, while an empty one means an empty string: "door" is
// checked with the second, "b_x" with the first.
void ExpectFlag(const NrbfValue& value, bool flag, const std::optional<std::string>& description, const std::string& name) {
    const NrbfObject& record = Record(value, "Casebook.PeerFlag");
    EXPECT_EQ(record.Get("Value").AsBool(), flag);
    // The else belongs to this if: gtest's macros are written so that they cannot capture an else
    // that follows them.
    if (description) EXPECT_EQ(Str(record.Get("Description")), *description);
    else EXPECT_TRUE(record.Get("Description").IsNull());
    EXPECT_EQ(Str(record.Get("Name")), name);
}

// Keeps the stored order, so one comparison with a list covers the count, the order and the
// spelling of the keys.
std::vector<std::string> Keys(const std::vector<NrbfEntry>& entries) {
    std::vector<std::string> keys;
    for (const NrbfEntry& entry : entries) keys.push_back(Str(entry.first));
    return keys;
}

void ExpectAreas(const NrbfValue& value) {
    const auto areas = Map(value);
    // Once this holds there are exactly two entries, and the indexes below are in range.
    ASSERT_EQ(Keys(areas), (std::vector<std::string>{"Camp_Lakeside", "Camp_Cabin"}));
    // The record is reached through an entry of `areas`, so that vector stays in a local for as
    // long as the reference is used.
    const NrbfObject& lake = Record(areas[0].second, "Casebook.PeerArea");
    const auto units = Map(lake.Get("units"));
    ASSERT_EQ(Keys(units), (std::vector<std::string>{"Goose", "Heron"}));
    const NrbfObject& goose = Record(units[0].second, "Casebook.PeerUnit");
    ExpectVector(goose.Get("Position"), {4.0f, 0.0f, -1.0f});
    EXPECT_EQ(Str(goose.Get("Conversation")), "conv_goose");
    const NrbfObject& heron = Record(units[1].second, "Casebook.PeerUnit");
    // A vector of zeros must still read as a vector, next to a conversation that is really null.
    ExpectVector(heron.Get("Position"), {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(heron.Get("Conversation").IsNull());
    EXPECT_TRUE(Map(lake.Get("flags")).empty());

    const NrbfObject& cabin = Record(areas[1].second, "Casebook.PeerArea");
    EXPECT_TRUE(Map(cabin.Get("units")).empty());
    const auto flags = Map(cabin.Get("flags"));
    ASSERT_EQ(Keys(flags), std::vector<std::string>{"door"});
    ExpectFlag(flags[0].second, true, "", "door");
}

// The dictionary is declared with Object as its value type, so what an entry holds has to come
// from the value itself: a number, a string, a record, a vector and a null.
void ExpectObjects(const NrbfValue& value) {
    const auto objects = Map(value);
    ASSERT_EQ(Keys(objects), (std::vector<std::string>{"count", "label", "flag", "where", "none"}));
    EXPECT_EQ(objects[0].second.AsInt32(), 7);
    EXPECT_EQ(Str(objects[1].second), "lantern");
    ExpectFlag(objects[2].second, false, std::nullopt, "b_x");
    ExpectVector(objects[3].second, {2.0f, 3.0f, 4.0f});
    // A null value does not drop its entry; "none" is still among the five keys above.
    EXPECT_TRUE(objects[4].second.IsNull());
}

void ExpectHints(const NrbfValue& value) {
    const auto hints = Map(value);
    ASSERT_EQ(Keys(hints), (std::vector<std::string>{"deduction_boat", "deduction_empty"}));
    const auto boat = List(hints[0].second);
    ASSERT_EQ(boat.size(), 3u);
    EXPECT_EQ(boat[0].AsBool(), true);
    EXPECT_EQ(boat[1].AsBool(), false);
    EXPECT_EQ(boat[2].AsBool(), true);
    // The key is kept and its list reads as a list of no items, not as null.
    EXPECT_TRUE(List(hints[1].second).empty());
}

void ExpectCollections(const NrbfObject& save) {
    const auto inventory = Map(save.Get("inventory"));
    ASSERT_EQ(Keys(inventory), (std::vector<std::string>{"word_whistle", "item_key"}));
    EXPECT_EQ(inventory[0].second.AsInt32(), 1);
    EXPECT_EQ(inventory[1].second.AsInt32(), 3);

    const auto inspections = List(save.Get("completedInspections"));
    ASSERT_EQ(inspections.size(), 3u);
    EXPECT_EQ(Str(inspections[0]), "inspect_pier");
    // The null holds its place in the middle, so the string after it stays at index 2.
    EXPECT_TRUE(inspections[1].IsNull());
    EXPECT_EQ(Str(inspections[2]), "inspect_tent");

    const auto bools = List(save.Get("bools"));
    ASSERT_EQ(bools.size(), 2u);
    ExpectFlag(bools[0], true, LongDescription(), "b_met_goose");
    ExpectFlag(bools[1], false, "short", "b_found_key");

    const auto achievements = NrbfCollections::ReadHashSet(save.Get("achievements"));
    ASSERT_TRUE(achievements.IsOk()) << achievements.Error();
    // The order is compared below as well as the count, so reading the set has to give the items
    // in the order they were put in.
    ASSERT_EQ(achievements->size(), 2u);
    EXPECT_EQ(Str((*achievements)[0]), "Achievement.Scream");
    EXPECT_EQ(Str((*achievements)[1]), "Achievement.Swim");

    const auto progress = NrbfCollections::ReadArray(save.Get("achievementProgress"));
    ASSERT_TRUE(progress.IsOk()) << progress.Error();
    std::vector<std::int32_t> counters;
    // An element that is not an Int32 turns into -1, which is none of the expected counters, so
    // the comparison fails and shows where.
    for (const NrbfValue& v : *progress) counters.push_back(v.AsInt32().value_or(-1));
    EXPECT_EQ(counters, (std::vector<std::int32_t>{1, 0, 4, 2}));

    EXPECT_TRUE(Map(save.Get("emptyMap")).empty());
    const auto emptySet = NrbfCollections::ReadHashSet(save.Get("emptySet"));
    ASSERT_TRUE(emptySet.IsOk()) << emptySet.Error();
    EXPECT_TRUE(emptySet->empty());
}

}  // namespace

// A call to Add takes the member's name, its declared type and its value, and returns something
// that takes the next Add. A member added here goes unchecked until ExpectPeerSample or one of its
// helpers reads it. The number in "ticks" is too large for 32 bits, and "missing" and "nothing"
// give a null string and a null record.
NrbfValue BuildPeerSample() {
    const NrbfClrType save = NrbfClrType::Class("Casebook.PeerSave", kAssembly);
    auto record = NrbfObject::Make(save.FullName(), kAssembly);
    record->Add("Id", kString, S("0"))
        .Add("Version", kString, S("0.1.0"))
        .Add("PlayerPosition", Surrogate::Type(), Surrogate::GetObjectData({1.5f, -2.25f, 100.125f}))
        .Add("CurrentRoom", kInt, NrbfValue::Int32(2))
        .Add("CurrentInstance", kString, S("Caf\u00e9_Dock"))
        .Add("InstanceSaves", NrbfClrType::Dictionary(kString, kArea),
             NrbfCollections::MakeDictionary(
                 kString, kArea,
                 {{S("Camp_Lakeside"), Area({{S("Goose"), Unit({4.0f, 0.0f, -1.0f}, S("conv_goose"))},
                                             {S("Heron"), Unit({0.0f, 0.0f, 0.0f}, NrbfValue::Null())}},
                                            {})},
                  {S("Camp_Cabin"), Area({}, {{S("door"), Flag(true, S(""), "door")}})}}))
        .Add("inventory", NrbfClrType::Dictionary(kString, kInt),
             NrbfCollections::MakeDictionary(kString, kInt,
                                             {{S("word_whistle"), NrbfValue::Int32(1)}, {S("item_key"), NrbfValue::Int32(3)}}))
        .Add("objects", NrbfClrType::Dictionary(kString, NrbfClrType::Object()),
             NrbfCollections::MakeDictionary(kString, NrbfClrType::Object(),
                                             {{S("count"), NrbfValue::Int32(7)},
                                              {S("label"), S("lantern")},
                                              {S("flag"), Flag(false, NrbfValue::Null(), "b_x")},
                                              {S("where"), Surrogate::GetObjectData({2.0f, 3.0f, 4.0f})},
                                              {S("none"), NrbfValue::Null()}}))
        .Add("hintSaves", NrbfClrType::Dictionary(kString, NrbfClrType::List(kBool)),
             NrbfCollections::MakeDictionary(kString, NrbfClrType::List(kBool),
                                             {{S("deduction_boat"), BoolList({true, false, true})},
                                              {S("deduction_empty"), BoolList({})}}))
        .Add("completedInspections", NrbfClrType::List(kString),
             NrbfCollections::MakeList(kString, {S("inspect_pier"), NrbfValue::Null(), S("inspect_tent")}))
        .Add("bools", NrbfClrType::List(kFlag),
             NrbfCollections::MakeList(kFlag, {Flag(true, NrbfValue::String(LongDescription()), "b_met_goose"),
                                               Flag(false, S("short"), "b_found_key")}))
        .Add("achievements", NrbfClrType::HashSet(kString),
             NrbfCollections::MakeHashSet(kString, {S("Achievement.Scream"), S("Achievement.Swim")}))
        .Add("achievementProgress", NrbfClrType::ArrayOf(kInt),
             NrbfCollections::MakeArray(kInt, {NrbfValue::Int32(1), NrbfValue::Int32(0), NrbfValue::Int32(4),
                                               NrbfValue::Int32(2)}))
        .Add("ratio", NrbfClrType::Primitive(NrbfPrimitiveType::Single), NrbfValue::Single(0.75f))
        .Add("precise", NrbfClrType::Primitive(NrbfPrimitiveType::Double), NrbfValue::Double(-1234.5678))
        .Add("ticks", NrbfClrType::Primitive(NrbfPrimitiveType::Int64), NrbfValue::Int64(638500000000000000LL))
        .Add("finished", kBool, NrbfValue::Bool(true))
        .Add("missing", kString, NrbfValue::Null())
        .Add("nothing", kFlag, NrbfValue::Null())
        .Add("emptyMap", NrbfClrType::Dictionary(kString, kInt), NrbfCollections::MakeDictionary(kString, kInt, {}))
        .Add("emptySet", NrbfClrType::HashSet(kString), NrbfCollections::MakeHashSet(kString, {}));
    return NrbfValue::Object(std::move(record));
}

// The helpers called from here end early on a failed ASSERT without ending this function, so one
// broken group does not keep the others from being checked.
void ExpectPeerSample(const NrbfValue& root) {
    const NrbfObject& save = Record(root, "Casebook.PeerSave");
    EXPECT_EQ(save.Library(), kAssembly);
    EXPECT_EQ(Str(save.Get("Id")), "0");
    EXPECT_EQ(Str(save.Get("Version")), "0.1.0");
    ExpectVector(save.Get("PlayerPosition"), {1.5f, -2.25f, 100.125f});
    EXPECT_EQ(save.Get("CurrentRoom").AsInt32(), 2);
    EXPECT_EQ(Str(save.Get("CurrentInstance")), "Caf\u00e9_Dock");
    ExpectAreas(save.Get("InstanceSaves"));
    ExpectObjects(save.Get("objects"));
    ExpectHints(save.Get("hintSaves"));
    ExpectCollections(save);
    EXPECT_EQ(save.Get("ratio").AsSingle(), 0.75f);
    // The value has no exact binary form, but the same literal is written in the builder, so an
    // unchanged double compares equal.
    EXPECT_EQ(save.Get("precise").AsDouble(), -1234.5678);
    EXPECT_EQ(save.Get("ticks").AsInt64(), 638500000000000000LL);
    EXPECT_EQ(save.Get("finished").AsBool(), true);
    // Has comes first to tell a member that is present and null from one that was lost.
    EXPECT_TRUE(save.Has("missing"));
    EXPECT_TRUE(save.Get("missing").IsNull());
    EXPECT_TRUE(save.Get("nothing").IsNull());
}

}  // namespace casebook_test

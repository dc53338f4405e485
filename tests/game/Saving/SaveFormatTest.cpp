// The bytes of the save files: a record laid out byte for byte as MS-NRBF lays it out, whole
// saves written and read back, saves that lack stores, and streams that lie or attack.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/format/Base64.h"
#include "engine/format/NrbfArray.h"
#include "engine/format/NrbfClrType.h"
#include "engine/format/NrbfCollections.h"
#include "engine/format/NrbfObject.h"
#include "engine/format/NrbfReader.h"
#include "engine/format/NrbfWriter.h"
#include "engine/format/Vector3SerializationSurrogate.h"
#include "engine/os/FileSystem.h"
#include "game/Saving/SaveFormat.h"
#include "game/Saving/SaveGraphReader.h"
#include "game/Saving/SaveStreamReader.h"
#include "game/Saving/SaveStreamWriter.h"
#include "game/Saving/SaveTypes.h"
#include "tests/game/Saving/SaveSample.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using engine::NrbfClrType;
using engine::NrbfCollections;
using engine::NrbfObject;
using engine::NrbfValue;

void Append(Bytes& bytes, std::initializer_list<int> values) {
    for (const int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
}
void AppendInt(Bytes& bytes, std::int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
}
void AppendText(Bytes& bytes, const std::string& text) {  // one-byte length prefix: texts under 128 bytes
    bytes.push_back(static_cast<std::uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

const std::string kAssembly = "Casebook, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A saved record as an object graph: its bytes, read back.
template <class Record>
NrbfValue Graph(const Record& record) {
    const auto graph = engine::NrbfReader::Read(game::SaveStreamWriter::Write(record));
    EXPECT_TRUE(graph.IsOk()) << graph.Error();
    return graph ? graph.Value() : NrbfValue();
}

Bytes Written(const NrbfValue& root) {
    const auto bytes = engine::NrbfWriter::Write(root);
    EXPECT_TRUE(bytes.IsOk()) << bytes.Error();
    return bytes ? bytes.Value() : Bytes{};
}

// A GameSave graph with one member replaced (or removed, with a null value).
NrbfValue SampleGraphWith(const std::string& member, const NrbfValue& value, const NrbfClrType& type) {
    const NrbfValue sample = Graph(savetest::BuildSampleSave());
    auto record = NrbfObject::Make(sample.AsObject()->ClassName(), sample.AsObject()->Library());
    for (const auto& m : sample.AsObject()->Members()) {
        if (m.name == member) record->Add(m.name, type, value);
        else record->Add(m.name, m.type, m.value);
    }
    return NrbfValue::Object(record);
}

}  // namespace

// The flag record checked by hand against the format: stream header (root 1), the game's
// library (id 2), the class record with its member names, types and library, the inline
// values (true; "" and "b_x" as string records 3 and 4), and the message end.
TEST(SaveFormat, AFlagRecordIsLaidOutByteForByte) {
    game::StateBoolData flag;
    flag.Value = true;
    flag.Name = "b_x";

    Bytes expected;
    Append(expected, {0x00});
    AppendInt(expected, 1);
    AppendInt(expected, -1);
    AppendInt(expected, 1);
    AppendInt(expected, 0);
    Append(expected, {0x0C});
    AppendInt(expected, 2);
    AppendText(expected, kAssembly);
    Append(expected, {0x05});
    AppendInt(expected, 1);
    AppendText(expected, "Casebook.StateBoolData");
    AppendInt(expected, 3);
    AppendText(expected, "Value");
    AppendText(expected, "Description");
    AppendText(expected, "Name");
    Append(expected, {0x00, 0x01, 0x01});  // Primitive, String, String
    Append(expected, {0x01});              // the primitive is a Boolean
    AppendInt(expected, 2);                // in library 2
    Append(expected, {0x01});              // Value = true
    Append(expected, {0x06});
    AppendInt(expected, 3);
    AppendText(expected, "");
    Append(expected, {0x06});
    AppendInt(expected, 4);
    AppendText(expected, "b_x");
    Append(expected, {0x0B});

    EXPECT_EQ(game::SaveStreamWriter::Write(flag), expected);

    const auto graph = engine::NrbfReader::Read(expected);
    ASSERT_TRUE(graph.IsOk()) << graph.Error();
    game::SaveGraphReader reader(1000);
    game::StateBoolData read;
    ASSERT_TRUE(reader.ReadRecord(graph.Value(), read)) << reader.Error();
    EXPECT_TRUE(read.Value);
    EXPECT_EQ(read.Description, "");
    EXPECT_EQ(read.Name, "b_x");
}

TEST(SaveFormat, AFullSaveReadsBackFieldForField) {
    const game::GameSave sample = savetest::BuildSampleSave();
    const auto bytes = game::SaveFormat::WriteGameSave(sample);
    ASSERT_TRUE(bytes.IsOk()) << bytes.Error();
    const auto read = game::SaveFormat::ReadGameSave(bytes.Value());
    ASSERT_TRUE(read.IsOk()) << read.Error();
    EXPECT_TRUE(read.Value() == sample);
    EXPECT_EQ(read->InstanceSaves.at("Velt2_Lake").pushObjSaves.at("velt2_lak_beachBall01").Rotation,
              glm::vec3(0.0f, 90.0f, -45.25f));
    EXPECT_EQ(read->bools[0].Description, "Caf\u00e9 s\u00fc\u00df \u20ac \u4e2d");

    const game::GameSave empty;
    const auto emptyRead = game::SaveFormat::ReadGameSave(game::SaveFormat::WriteGameSave(empty).Value());
    ASSERT_TRUE(emptyRead.IsOk()) << emptyRead.Error();
    EXPECT_TRUE(emptyRead.Value() == empty);
}

// A record written before a store existed lacks its member, or holds null: the store loads empty,
// and the rest of the record is still read.
TEST(SaveFormat, ASaveThatLacksAStoreReadsItAsEmpty) {
    auto record = NrbfObject::Make("Casebook.GameSave", kAssembly);
    record->Add("Id", NrbfClrType::String(), NrbfValue::String("0"))
        .Add("CurrentInstance", NrbfClrType::String(), NrbfValue::String("Velt2_Bedroom"))
        .Add("inventory", NrbfClrType::Dictionary(NrbfClrType::String(), game::SaveTypes::Int()), NrbfValue::Null());
    auto suspect = NrbfObject::Make("Casebook.SuspectCharacter", kAssembly);
    suspect->Add("isMet", game::SaveTypes::Bool(), NrbfValue::Bool(true));
    record->Add("suspectCharacters", game::SaveTypes::StringMapOf(game::SaveTypes::Record("SuspectCharacter")),
                NrbfCollections::MakeDictionary(NrbfClrType::String(), game::SaveTypes::Record("SuspectCharacter"),
                                                {{NrbfValue::String("Velt2_CharCroc"), NrbfValue::Object(suspect)}}));

    const auto read = game::SaveFormat::ReadGameSave(Written(NrbfValue::Object(record)));
    ASSERT_TRUE(read.IsOk()) << read.Error();
    EXPECT_EQ(read->Id, "0");
    EXPECT_EQ(read->CurrentInstance, "Velt2_Bedroom");
    EXPECT_TRUE(read->inventory.empty());
    EXPECT_TRUE(read->bools.empty());
    EXPECT_EQ(read->PlayerPosition, glm::vec3(0.0f));
    const game::SuspectCharacter& croc = read->suspectCharacters.at("Velt2_CharCroc");
    EXPECT_TRUE(croc.isMet);
    EXPECT_EQ(croc.foundsAttributes, std::vector<bool>(3, false)) << "a missing attribute list keeps its three slots";
}

TEST(SaveFormat, MembersOfTheWrongKindMakeTheWholeReadFail) {
    const NrbfClrType object = NrbfClrType::Object();
    struct Case {
        const char* name;
        std::string member;
        NrbfValue value;
        NrbfClrType type;
        const char* message;
    };
    const Case cases[] = {
        {"an id that is a number", "Id", NrbfValue::Int32(7), object, "Id: a text expected"},
        {"a room that is a text", "CurrentRoom", NrbfValue::String("2"), object, "CurrentRoom: an Int32 expected"},
        {"a position that is no vector", "PlayerPosition", NrbfValue::Single(1.0f), object, "PlayerPosition"},
        {"a list where a map stands", "inventory", NrbfCollections::MakeList(game::SaveTypes::Int(), {}), object,
         "Dictionary expected"},
        {"a map of texts where counts stand", "inventory",
         NrbfCollections::MakeDictionary(NrbfClrType::String(), NrbfClrType::String(),
                                         {{NrbfValue::String("Word_Lantern"), NrbfValue::String("3")}}),
         object, "Word_Lantern: an Int32 expected"},
        {"a key that is not a text", "conversationPlays",
         NrbfCollections::MakeDictionary(game::SaveTypes::Int(), game::SaveTypes::Int(),
                                         {{NrbfValue::Int32(1), NrbfValue::Int32(2)}}),
         object, "a key that is not a text"},
        {"a key that appears twice", "inventory",
         NrbfCollections::MakeDictionary(NrbfClrType::String(), game::SaveTypes::Int(),
                                         {{NrbfValue::String("a"), NrbfValue::Int32(1)},
                                          {NrbfValue::String("a"), NrbfValue::Int32(2)}}),
         object, "appears twice"},
        {"a flag of another class", "bools",
         NrbfCollections::MakeList(game::SaveTypes::Record("DoorSaveData"), {Graph(game::DoorSaveData(true))}),
         object, "Casebook.StateBoolData expected"},
        {"counters that are not numbers", "achievementProgress",
         NrbfCollections::MakeArray(NrbfClrType::String(), {NrbfValue::String("1")}), object, "not an Int32"},
    };
    for (const Case& c : cases) {
        const auto read = game::SaveFormat::ReadGameSave(Written(SampleGraphWith(c.member, c.value, c.type)));
        ASSERT_FALSE(read.IsOk()) << c.name;
        EXPECT_NE(read.Error().find(c.message), std::string::npos) << c.name << ": " << read.Error();
    }

    auto door = NrbfObject::Make("Casebook.DoorSaveData", kAssembly);
    const auto notASave = game::SaveFormat::ReadGameSave(Written(NrbfValue::Object(door)));
    ASSERT_FALSE(notASave.IsOk());
    EXPECT_NE(notASave.Error().find("Casebook.GameSave expected"), std::string::npos) << notASave.Error();
    EXPECT_FALSE(game::SaveFormat::ReadGameSave(Written(NrbfValue::String("a text"))).IsOk());
}

// Mono writes a member that a record inherits privately as "Base+Member"; it reads into the same
// field. A member the game's record has no place for fails the read rather than being dropped.
TEST(SaveFormat, InheritedMembersReadUnderMonosBaseNameAndUnplacedMembersFailTheRead) {
    using game::SaveTypes;
    const auto areasWithGoose = [](const std::string& positionName) {
        auto goose = NrbfObject::Make("Casebook.NPCUnitData", kAssembly);
        goose->Add("Conversation", SaveTypes::String(), NrbfValue::String("conv_goose"))
            .Add(positionName, SaveTypes::Vector3(), engine::Vector3SerializationSurrogate::GetObjectData({4.0f, 0.0f, -1.0f}));
        auto lake = NrbfObject::Make("Casebook.InstanceSave", kAssembly);
        lake->Add("npcSaves", SaveTypes::StringMapOf(SaveTypes::Record("NPCUnitData")),
                  NrbfCollections::MakeDictionary(SaveTypes::String(), SaveTypes::Record("NPCUnitData"),
                                                  {{NrbfValue::String("Goose"), NrbfValue::Object(goose)}}));
        return NrbfCollections::MakeDictionary(SaveTypes::String(), SaveTypes::Record("InstanceSave"),
                                               {{NrbfValue::String("Velt2_Lake"), NrbfValue::Object(lake)}});
    };
    for (const char* name : {"Position", "BaseUnitData+Position"}) {
        const auto read = game::SaveFormat::ReadGameSave(Written(SampleGraphWith("InstanceSaves", areasWithGoose(name), NrbfClrType::Object())));
        ASSERT_TRUE(read.IsOk()) << name << ": " << read.Error();
        EXPECT_EQ(read->InstanceSaves.at("Velt2_Lake").npcSaves.at("Goose").Position, glm::vec3(4.0f, 0.0f, -1.0f)) << name;
    }
    for (const char* name : {"SaveData+Position", "NPCUnitData+Position", "BaseUnitData+Conversation", "Positions"}) {
        const auto read = game::SaveFormat::ReadGameSave(Written(SampleGraphWith("InstanceSaves", areasWithGoose(name), NrbfClrType::Object())));
        ASSERT_FALSE(read.IsOk()) << name;
        EXPECT_NE(read.Error().find(std::string("member ") + name + " of NPCUnitData has no place"), std::string::npos)
            << read.Error();
    }
    NrbfValue sample = Graph(savetest::BuildSampleSave());
    auto extended = std::make_shared<NrbfObject>(*sample.AsObject());
    extended->Add("playTime", SaveTypes::Int(), NrbfValue::Int32(3600));
    const auto read = game::SaveFormat::ReadGameSave(Written(NrbfValue::Object(extended)));
    ASSERT_FALSE(read.IsOk());
    EXPECT_NE(read.Error().find("member playTime of GameSave"), std::string::npos) << read.Error();
}

// Streams that lie about their lengths and counts are refused before anything is allocated for
// them; any byte string ends in a save or a message, never a crash.
TEST(SaveFormat, DamagedAndHostileStreamsAreRefused) {
    const Bytes good = game::SaveFormat::WriteGameSave(savetest::BuildSampleSave()).Value();

    Bytes hugeArray;
    Append(hugeArray, {0x00});
    for (const int v : {1, -1, 1, 0}) AppendInt(hugeArray, v);
    Append(hugeArray, {0x10});  // ArraySingleObject of two billion elements, all null in 5 bytes
    AppendInt(hugeArray, 1);
    AppendInt(hugeArray, 2000000000);
    Append(hugeArray, {0x0E});
    AppendInt(hugeArray, 2000000000);
    Append(hugeArray, {0x0B});

    Bytes millionNulls = hugeArray;  // the same shape with a count the engine allows for large files
    std::memcpy(&millionNulls[22], "\x00\x00\x10\x00", 4);
    std::memcpy(&millionNulls[27], "\x00\x00\x10\x00", 4);

    Bytes hugeString(good.begin(), good.begin() + 17);
    Append(hugeString, {0x06});
    AppendInt(hugeString, 1);
    Append(hugeString, {0xFF, 0xFF, 0xFF, 0xFF, 0x07});  // a text of 2 GiB that is not there
    Append(hugeString, {0x0B});

    Bytes trailing = good;
    trailing.push_back(0x0B);
    Bytes unknownRecord = good;
    unknownRecord[17 + 9 + 1 + kAssembly.size()] = 0x15;  // the root's record type: no such record

    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"one byte", {0x00}},
        {"truncated in the header", Bytes(good.begin(), good.begin() + 10)},
        {"truncated halfway", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"missing its end", Bytes(good.begin(), good.end() - 1)},
        {"an unknown record type", unknownRecord},
        {"a count of two billion", hugeArray},
        {"a million nulls in a tiny file", millionNulls},
        {"a length past the end", hugeString},
        {"text, not a stream", Bytes{'h', 'e', 'l', 'l', 'o'}},
    };
    EXPECT_TRUE(engine::NrbfReader::Read(millionNulls).IsOk()) << "within the engine's own bounds for any file";
    EXPECT_FALSE(engine::NrbfReader::Read(millionNulls, game::SaveFormat::LimitsFor(millionNulls.size())).IsOk())
        << "a million values are more than 32 bytes warrant";

    for (const Case& c : cases) {
        const auto read = game::SaveFormat::ReadGameSave(c.bytes);
        EXPECT_FALSE(read.IsOk()) << c.name;
        EXPECT_FALSE(read.Error().empty()) << c.name;
    }
    // What follows the message's end is no part of it, as for the runtime's reader.
    const auto trailed = game::SaveFormat::ReadGameSave(trailing);
    ASSERT_TRUE(trailed.IsOk()) << trailed.Error();
    EXPECT_TRUE(trailed.Value() == savetest::BuildSampleSave());

    // Truncations and single-byte changes all through a real save (every few bytes, to stay quick).
    constexpr std::size_t kStride = 29;
    for (std::size_t size = 0; size < good.size(); size += kStride)
        EXPECT_FALSE(game::SaveFormat::ReadGameSave(Bytes(good.begin(), good.begin() + static_cast<long>(size))).IsOk());
    for (std::size_t i = 0; i < good.size(); i += kStride) {
        Bytes changed = good;
        changed[i] ^= 0x5A;
        (void)game::SaveFormat::ReadGameSave(changed);
    }
}

// A file whose areas all refer to one shared snapshot of many characters is small, but copies
// out as areas x characters records: the copy budget refuses it before memory runs out.
TEST(SaveFormat, SharedRecordsThatFanOutAreRefused) {
    const NrbfClrType area = game::SaveTypes::Record("InstanceSave");
    const NrbfClrType npc = game::SaveTypes::Record("NPCUnitData");
    std::vector<engine::NrbfEntry> characters;
    for (int i = 0; i < 1000; ++i)
        characters.emplace_back(NrbfValue::String("npc" + std::to_string(i)),
                                Graph(game::NPCUnitData({1.0f, 2.0f, 3.0f}, "conv")));
    auto snapshot = NrbfObject::Make(area.FullName(), kAssembly);
    snapshot->Add("npcSaves", game::SaveTypes::StringMapOf(npc),
                  NrbfCollections::MakeDictionary(NrbfClrType::String(), npc, std::move(characters)));
    const NrbfValue shared = NrbfValue::Object(snapshot);
    std::vector<engine::NrbfEntry> areas;
    for (int i = 0; i < 1000; ++i) areas.emplace_back(NrbfValue::String("area" + std::to_string(i)), shared);
    const NrbfValue root = SampleGraphWith(
        "InstanceSaves", NrbfCollections::MakeDictionary(NrbfClrType::String(), area, std::move(areas)),
        game::SaveTypes::StringMapOf(area));

    const Bytes bytes = Written(root);
    ASSERT_LT(bytes.size(), 150000u) << "the snapshot is written once and referred to";
    const auto read = game::SaveFormat::ReadGameSave(bytes);
    ASSERT_FALSE(read.IsOk());
    EXPECT_NE(read.Error().find("more data than a file of its size can"), std::string::npos) << read.Error();
}

TEST(SaveFormat, TheSettingsFileHoldsOneRootString) {
    const std::string text = "[{\n    \"Language\": \"English\"\n}]";
    const auto bytes = game::SaveFormat::WriteString(text);
    ASSERT_TRUE(bytes.IsOk());
    const auto read = game::SaveFormat::ReadString(bytes.Value());
    ASSERT_TRUE(read.IsOk()) << read.Error();
    EXPECT_EQ(read.Value(), text);
    EXPECT_FALSE(game::SaveFormat::ReadString(game::SaveFormat::WriteGameSave(game::GameSave()).Value()).IsOk());
}

// The bytes the game writes are fixed: the sample and a busy save are kept as written when the
// writer was last changed on purpose, and every writer since must produce them exactly.
namespace {

std::optional<game::GameSave> ReadStraight(const Bytes& bytes) {
    return game::SaveStreamReader::Read(bytes, game::SaveFormat::LimitsFor(bytes.size()),
                                        game::SaveFormat::CopyBudgetFor(bytes.size()));
}

engine::FormatResult<game::GameSave> ReadThroughGraph(const Bytes& bytes) {
    const auto graph = engine::NrbfReader::Read(bytes, game::SaveFormat::LimitsFor(bytes.size()));
    if (!graph) return engine::FormatResult<game::GameSave>::Fail(graph.Error());
    game::SaveGraphReader reader(game::SaveFormat::CopyBudgetFor(bytes.size()));
    game::GameSave save;
    if (!reader.Read(graph.Value(), save)) return engine::FormatResult<game::GameSave>::Fail(reader.Error());
    return engine::FormatResult<game::GameSave>::Ok(std::move(save));
}

}  // namespace

// A save as the game writes it reads straight from its bytes into the same record the object
// graph gives, to the field: blanks packed as runs of nulls, a nameless flag left out, a missing
// conversation map, empty stores.
TEST(SaveFormat, TheGamesOwnSavesReadStraightFromTheirBytesAsThroughTheGraph) {
    game::GameSave blanks = savetest::BuildSampleSave();
    blanks.deductionSheets["sheet_many"] = game::DeductionWorkSave(300);
    blanks.deductionSheets["sheet_many"].currentWords[7] = "Word_Item_7";
    game::StateBoolData nameless;
    nameless.Description = "no name";
    blanks.bools.insert(blanks.bools.begin(), nameless);
    blanks.conversationStarts.reset();
    const std::pair<const char*, game::GameSave> cases[] = {{"sample", savetest::BuildSampleSave()},
                                                           {"busy", savetest::BuildBusySave()},
                                                           {"empty", game::GameSave()},
                                                           {"blanks and a nameless flag", blanks}};
    for (const auto& [name, save] : cases) {
        const Bytes bytes = game::SaveFormat::WriteGameSave(save).Value();
        const std::optional<game::GameSave> straight = ReadStraight(bytes);
        const auto graph = ReadThroughGraph(bytes);
        ASSERT_TRUE(straight) << name;
        ASSERT_TRUE(graph.IsOk()) << name << ": " << graph.Error();
        EXPECT_TRUE(*straight == graph.Value()) << name;
    }
}

// Whatever the writer would not have written is left to the graph reader, whose answer stands:
// a record laid out otherwise reads through it, a damaged one fails with its message, and a save
// beyond the bounds for its size is refused as before.
TEST(SaveFormat, StreamsTheWriterWouldNotWriteAreLeftToTheGraphReader) {
    const Bytes sample = game::SaveFormat::WriteGameSave(savetest::BuildSampleSave()).Value();
    Bytes truncated(sample.begin(), sample.end() - 40);
    Bytes wrongFlag = sample;
    wrongFlag[wrongFlag.size() / 2] ^= 0x5A;
    game::GameSave tooManyBlanks;
    tooManyBlanks.deductionSheets["sheet"] = game::DeductionWorkSave(100000);
    const Bytes cases[] = {Written(SampleGraphWith("inventory", NrbfValue::Null(),
                                                   NrbfClrType::Dictionary(NrbfClrType::String(), game::SaveTypes::Int()))),
                           truncated, wrongFlag, game::SaveFormat::WriteGameSave(tooManyBlanks).Value()};
    for (const Bytes& bytes : cases) {
        EXPECT_FALSE(ReadStraight(bytes));
        const auto read = game::SaveFormat::ReadGameSave(bytes);
        const auto graph = ReadThroughGraph(bytes);
        ASSERT_EQ(read.IsOk(), graph.IsOk());
        if (read) EXPECT_TRUE(read.Value() == graph.Value());
        else EXPECT_EQ(read.Error(), graph.Error());
    }
    EXPECT_TRUE(game::SaveFormat::ReadGameSave(cases[0]).IsOk()) << "a null store reads as empty";
    EXPECT_FALSE(game::SaveFormat::ReadGameSave(cases[3]).IsOk()) << "more blanks than a file of its size may hold";
}

TEST(SaveFormat, WritesTheKeptBytesOfTheSampleAndTheBusySave) {
    const std::filesystem::path folder = std::filesystem::path(CASEBOOK_TESTS_DIR) / "game/Saving/saves";
    const std::pair<const char*, game::GameSave> cases[] = {{"sample.kwf", savetest::BuildSampleSave()},
                                                           {"busy.kwf", savetest::BuildBusySave()},
                                                           {"empty.kwf", game::GameSave()}};
    for (const auto& [file, save] : cases) {
        const auto bytes = game::SaveFormat::WriteGameSave(save);
        ASSERT_TRUE(bytes.IsOk()) << file << ": " << bytes.Error();
        const std::optional<std::string> kept = engine::FileSystem::ReadText(folder / file);
        ASSERT_TRUE(kept) << file;
        EXPECT_EQ(engine::Base64::Encode(bytes.Value()), *kept) << file;
        const auto read = game::SaveFormat::ReadGameSave(bytes.Value());
        ASSERT_TRUE(read.IsOk()) << file << ": " << read.Error();
        EXPECT_TRUE(read.Value() == save) << file;
    }
}

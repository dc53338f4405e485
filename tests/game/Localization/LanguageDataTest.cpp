// Language records: the joined dialogue tables, pictures by name, and language packs read from a
// folder (setup, tables, grammar, pictures with their clue-spot positions) with the failures a
// broken pack gives.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/ResourceDatabase.h"
#include "game/Localization/LocalizationService.h"
#include "game/Utility/LocalizeFromFolder.h"
#include "tests/game/Localization/LocalizationFixture.h"

namespace {

// The length is passed because the data contains zero bytes. Without it the string would end at
// the first one, after 8 of the 70 bytes.
const std::string kOnePixelPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00\x00"
    "\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xdf\xc0\xf0\x1f\x00\x06\x80\x02\x7f\x10\x4c"
    "\x1b\xe1\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    70);

// Each test writes its own pack, then converts it. To try a broken or unusual part, a test names
// that part in `omit` and writes its own file in its place, so the rest of the pack stays valid
// and only the changed part can affect the result.
class LanguagePacks : public testsupport::LocalizationFixture {
protected:
    /// Writes a complete pack under StreamingAssets/<folder>, leaving out the entries named in `omit`.
    std::string WritePack(const std::string& folder, const std::set<std::string>& omit = {}) {
        // `part` is the key looked up in `omit`, not a file name. Several files may share a key:
        // omitting Inspections drops all three of its pictures.
        const auto put = [&](const std::string& part, const std::string& file, const std::string& text) {
            if (!omit.contains(part)) content().Write("StreamingAssets/" + folder + "/" + file, text);
        };
        // Mixes line endings and puts a letter and a fourth value in the lock line, so the
        // ordinary pack already covers these cases.
        put("Setup", "German_Setup.txt", "Language:German\nIdentifier:de\r\nHut lock:4,x,2,9\n");
        // The literal is split because a hex escape takes in every hex digit that follows; joined,
        // the c of "ck" would become part of \xBC.
        put("UI", "German_UI.txt", "Menu.Back,Zur\xC3\xBC" "ck\n");
        for (int act = 0; act < 5; ++act) {
            const std::string name = "ACT" + std::to_string(act);
            put(name, "German_" + name + ".txt", "ACT" + std::to_string(act) + "_line_DUC_01,Zeile " + std::to_string(act));
        }
        put("Alternative_Grammar", "German_Alternative_Grammar.txt", "Deduction.Client,1,0,2\nDeduction.Culprit,3\n");
        put("Sprites", "Sprites/German_Logo.png", kOnePixelPng);
        put("Inspections", "Inspections/hall_de.png", kOnePixelPng);
        put("Inspections", "Inspections/kitchen_de.png", kOnePixelPng);
        put("Inspections", "Inspections/velt2_InspectionObject_GuestBook_German.png", kOnePixelPng);
        // A line with a picture's name opens a block, and the x,y lines below it belong to that
        // picture. The blocks are in a different order from the pictures, and the guest book has
        // none.
        put("Spot_Positions", "German_Spot_Positions.txt", "kitchen\n0.5,0.25\n1,2\nhall\n3,4\n");
        return folder;
    }

    // Checks the result against `expected` and hands the record to the test, which then owns it.
    // Even a failed conversion must give a record, so callers that expect a failure can ignore the
    // return value.
    static std::unique_ptr<game::LanguageData> Convert(const std::string& path, bool expected) {
        std::unique_ptr<game::LanguageData> data;
        EXPECT_EQ(game::LocalizeFromFolder::TryConvertDirectoryToLanguageData(path, data), expected) << path;
        EXPECT_NE(data, nullptr) << "the record as far as it got is always handed back";
        return data;
    }
};

std::vector<std::string> SpriteNames(const game::LanguageData& data) {
    std::vector<std::string> names;
    for (const engine::Sprite* sprite : data.LocalizableSprites) names.push_back(sprite->name());
    return names;
}

}  // namespace

TEST_F(LanguagePacks, ACompletePackGivesEveryPartOfTheRecord) {
    const auto data = Convert(WritePack("Languages/German"), true);
    EXPECT_EQ(data->NameKey, "German");
    EXPECT_EQ(data->Identifier, "de");
    EXPECT_EQ(data->hutLockVelt2, (std::vector<int>{4, 0, 2})) << "a part that is no number gives 0";
    ASSERT_NE(data->UI, nullptr);
    EXPECT_EQ(data->UI->text, "Menu.Back,Zur\xC3\xBC" "ck\n");
    ASSERT_EQ(data->DialogueFiles.size(), 5u);
    EXPECT_EQ(data->DialogueFiles[3]->text, "ACT3_line_DUC_01,Zeile 3");
    ASSERT_EQ(data->AlternativeSurmisalSpellings.size(), 2u);
    EXPECT_EQ(data->AlternativeSurmisalSpellings[0].NameKey, "Deduction.Client");
    EXPECT_EQ(data->AlternativeSurmisalSpellings[0].AlternativeSpellings, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(SpriteNames(*data), (std::vector<std::string>{"German_Logo"}));
    EXPECT_TRUE(data->LocalizableSprites[0]->HasPicture());
}

// GetImage is given only part of a name, so "kitchen" finds kitchen_de. The headings in the spot
// file match in the same way. A picture without a block has an empty list, while a name that fits
// no picture gives null.
TEST_F(LanguagePacks, InspectionPicturesAreFoundByPartOfTheirNameWithTheirSpotPositions) {
    const auto data = Convert(WritePack("Languages/German"), true);
    ASSERT_EQ(data->InspectionImages.size(), 3u);
    const game::InspectionImageData* kitchen = data->GetImage("kitchen");
    const game::InspectionImageData* hall = data->GetImage("hall");
    ASSERT_NE(kitchen, nullptr);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(kitchen->Image->name(), "kitchen_de");
    EXPECT_EQ(kitchen->ClueSpotPositions, (std::vector<glm::vec2>{{0.5f, 0.25f}, {1.0f, 2.0f}}));
    EXPECT_EQ(hall->ClueSpotPositions, (std::vector<glm::vec2>{{3.0f, 4.0f}}));

    const game::InspectionImageData* guestBook = data->GetImage("velt2_InspectionObject_GuestBook");
    ASSERT_NE(guestBook, nullptr);
    EXPECT_EQ(guestBook->Image->name(), "velt2_InspectionObject_GuestBook_German");
    EXPECT_TRUE(guestBook->ClueSpotPositions.empty());
    EXPECT_EQ(data->GetImage("cellar"), nullptr);
}

// The pack translates only Menu.Back, so Menu.Next shows the fallback to the English text.
TEST_F(LanguagePacks, APackRecordServesTheLocalisation) {
    auto data = Convert(WritePack("Languages/German"), true);
    WriteEnglish("Menu.Back = Back\nMenu.Next = Next\n");
    LoadServices();
    game::LocalizationService::AvailableLanguages.push_back("German");
    // The service gets a plain pointer while `data` keeps ownership. Reset() therefore comes at
    // the end of the test, before the record is destroyed.
    game::LocalizationService::_languageData["German"] = data.get();
    game::LocalizationService::LoadLanguage("German");
    EXPECT_EQ(game::LocalizationService::GetLocalisedText("Menu.Back"), "Zur\xC3\xBC" "ck");
    EXPECT_EQ(game::LocalizationService::GetLocalisedText("Menu.Next"), "Next");
    game::LocalizationService::Reset();
}

// Each round writes to a folder of its own, so a file left by an earlier round can't stand in for
// the missing part. ACT0 and ACT4 are the first and last of the five tables.
TEST_F(LanguagePacks, AMissingRequiredPartFailsAndTheSpotPositionsAreOptional) {
    for (const char* part : {"Setup", "UI", "ACT0", "ACT4", "Alternative_Grammar", "Sprites", "Inspections"}) {
        SCOPED_TRACE(part);
        Convert(WritePack(std::string("Without_") + part, {part}), false);
    }
    const auto data = Convert(WritePack("WithoutSpots", {"Spot_Positions"}), true);
    for (const auto& image : data->InspectionImages) EXPECT_TRUE(image.ClueSpotPositions.empty());
}

// The files written here are called Setup.txt without the language prefix, and the packs that
// should succeed still do, so the prefix is not required.
TEST_F(LanguagePacks, ASetupLineWithoutItsColonFailsAndAShortLockLineKeepsTheDefault) {
    WritePack("NoColon", {"Setup"});
    content().Write("StreamingAssets/NoColon/Setup.txt", "Language:German\nde\n");
    Convert("NoColon", false);

    // Two numbers are too few for the lock, so all three stay at -1 and neither 1 nor 2 is kept.
    // The pack as a whole still converts.
    WritePack("ShortLock", {"Setup"});
    content().Write("StreamingAssets/ShortLock/Setup.txt", "Language:German\nIdentifier:de\nHut lock:1,2\n");
    EXPECT_EQ(Convert("ShortLock", true)->hutLockVelt2, (std::vector<int>{-1, -1, -1}));

    // There is no lock line at all here, which also leaves the default, and the last line has no
    // line break.
    WritePack("TwoLines", {"Setup"});
    content().Write("StreamingAssets/TwoLines/Setup.txt", "Language:German:extra\nIdentifier:de");
    const auto data = Convert("TwoLines", true);
    EXPECT_EQ(data->NameKey, "German") << "the value ends at the next colon";
    EXPECT_EQ(data->hutLockVelt2, (std::vector<int>{-1, -1, -1}));
}

// Twenty valid lines give 17 entries without failing the pack. The entry at index 16 is N17, so
// the first 17 lines are kept in order and the rest ignored.
TEST_F(LanguagePacks, TheGrammarFileGivesAtMostSeventeenEntriesAndRejectsBadLines) {
    std::string twenty;
    for (int i = 1; i <= 20; ++i) twenty += "Deduction.N" + std::to_string(i) + "," + std::to_string(i) + "\n";
    WritePack("Long", {"Alternative_Grammar"});
    content().Write("StreamingAssets/Long/Alternative_Grammar.txt", twenty);
    const auto data = Convert("Long", true);
    ASSERT_EQ(data->AlternativeSurmisalSpellings.size(), 17u);
    EXPECT_EQ(data->AlternativeSurmisalSpellings[16].NameKey, "Deduction.N17");

    // The three cases are a value that is no number, a line without a comma, and an empty line
    // between two good ones. This is stricter than the lock line, where a part that is no number
    // simply becomes 0.
    for (const char* bad : {"Deduction.Client,1,zwei\n", "Deduction.Client,1\nDeduction.Culprit\n",
                            "Deduction.Client,1\n\nDeduction.Culprit,2\n"}) {
        SCOPED_TRACE(bad);
        WritePack("Bad", {"Alternative_Grammar"});
        content().Write("StreamingAssets/Bad/Alternative_Grammar.txt", bad);
        Convert("Bad", false);
    }
}

// Traced line by line: 0,0 comes before any heading and is ignored; under kitchen the words are
// skipped and 0.5,0.25,7 gives its first two numbers; cellar fits no picture, so 9,9 is dropped;
// the second kitchen block adds 1,1 to the first instead of replacing it.
TEST_F(LanguagePacks, SpotPositionsSkipOtherLinesAndDropBlocksWithoutAPicture) {
    WritePack("Spots", {"Spot_Positions"});
    content().Write("StreamingAssets/Spots/Spot_Positions.txt",
                    "0,0\nkitchen\nnot,a number\n0.5,0.25,7\ncellar\n9,9\nkitchen\n1,1\n");
    const auto data = Convert("Spots", true);
    EXPECT_EQ(data->GetImage("kitchen")->ClueSpotPositions, (std::vector<glm::vec2>{{0.5f, 0.25f}, {1.0f, 1.0f}}));
    EXPECT_TRUE(data->GetImage("hall")->ClueSpotPositions.empty());
}

// The refused paths are an empty one, a relative one that climbs out through "..", and an absolute
// one that does the same. The log is read before the next call, so the message must come from one
// of these. An absolute path that stays inside is accepted, and a folder that does not exist fails
// as well.
TEST_F(LanguagePacks, OnlyFoldersInsideTheGameFoldersAreRead) {
    engine::LogCapture log;
    WritePack("Languages/German");
    Convert("", false);
    Convert("Languages/../../resources", false);
    Convert((content().path() / "StreamingAssets" / ".." / "resources").string(), false);
    EXPECT_TRUE(log.Contains("is outside the game's folders"));
    Convert((content().path() / "StreamingAssets" / "Languages" / "German").string(), true);
    Convert("Languages/Missing", false);
}

// Here the record comes from JSON instead of a pack, with texts and pictures given by name. The
// empty log shows that each name was resolved. Joining puts a line break after every table, the
// last one too, so "a" and "b" become "a\nb\n" and the rows of two tables can't run together.
TEST_F(LanguagePacks, AnAuthoredRecordResolvesItsPicturesAndJoinsItsDialogueTables) {
    content().Write("resources/Localization/a.txt", "a");
    content().Write("resources/Localization/b.txt", "b");
    content().Write("resources/Languages/German.json", R"({"type": "LanguageData", "fields": {
        "NameKey": "German", "DialogueFiles": ["a", "b"], "LocalizableSprites": ["German_Logo"],
        "InspectionImages": [{"Image": "velt2_InspectionObject_GuestBook_German", "ClueSpotPositions": [[0.25, 0.75]]}],
        "hutLockVelt2": [7, 1, 3]}})");
    engine::LogCapture log;
    const auto* german = engine::Resources::Load<game::LanguageData>("German");
    ASSERT_NE(german, nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(german->GetDialogueTexts(), "a\nb\n");
    EXPECT_EQ(SpriteNames(*german), (std::vector<std::string>{"German_Logo"}));
    const game::InspectionImageData* guestBook = german->GetImage("velt2_InspectionObject_GuestBook");
    ASSERT_NE(guestBook, nullptr);
    EXPECT_EQ(guestBook->ClueSpotPositions, (std::vector<glm::vec2>{{0.25f, 0.75f}}));
    EXPECT_EQ(german->hutLockVelt2, (std::vector<int>{7, 1, 3}));
}

// Loading still gives a record: the two numbers are replaced as a whole by -1, -1, -1, and the
// mistake shows up only in the log.
TEST_F(LanguagePacks, AnAuthoredLockAnswerOfTheWrongLengthIsReportedAndReplacedByTheDefault) {
    content().Write("resources/Languages/Short.json",
                    R"({"type": "LanguageData", "fields": {"NameKey": "Short", "hutLockVelt2": [1, 2]}})");
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::Load<game::LanguageData>("Short")->hutLockVelt2, (std::vector<int>{-1, -1, -1}));
    EXPECT_TRUE(log.Contains("hutLockVelt2 needs 3 numbers"));
}

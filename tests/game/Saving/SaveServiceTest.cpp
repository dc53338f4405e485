// The save slot as the player meets it: the first start, autosaves and reloads, the end of the
// game, broken saves, the act-3 repair, presets and the record kept in memory.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/format/Base64.h"
#include "engine/os/FileSystem.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/Saving/SaveFormat.h"
#include "engine/os/LocalClock.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementService.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/Saving/SaveService.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "tests/game/Saving/SaveFixture.h"
#include "tests/game/Saving/SaveSample.h"

namespace {

using game::GameSave;
using game::SaveService;

// Tests here follow one pattern: fill the game's static stores, save through SaveService, then
// look at the file, the record kept in Saves[0] or the stores after a load. The stores are shared
// by the whole process, so a test that expects a restored value first moves the store away from
// it.
class SaveSlot : public savetest::SaveFixture {
protected:
    // PlaySomeOfTheGame pins the clock, which would otherwise stay pinned for whatever runs next
    // in the process. The release also runs for tests that never held it.
    ~SaveSlot() override { engine::LocalClock::Release(); }

    // A live game in the middle of act 1.
    void PlaySomeOfTheGame() {
        game::PlayerInventory::itemCounts = {{"Word_Lantern", 2}, {"Item_BirthdayLetter", 0}};
        game::DialogueService::_conversationDict["ACT1_reception"].Plays = 3;
        game::DeductionWordMenu::currentAnswers["Velt2_deduction_reception"].currentWords = {"Word_Lantern", ""};
        game::SuspectService::suspectCharacters["Velt2_CharBeaverMom"] = game::SuspectCharacter("Word_First", "");
        game::BoolService::SetBool("b_velt2_act3", true);
        // The detective stands somewhere other than PlayerSavePosition below, so a saved position
        // shows which of the two it was taken from.
        LoadDetective({9.0f, 9.0f, 9.0f});
        game::InstanceService::CurrentInstance = Area("Velt2_Reception");
        game::InstanceService::PlayerSavePosition = {3.0f, 0.0f, -7.5f};
        game::InvestigateMenu::Load({"velt2_InspectionObject_GuestBook"});
        game::AchievementService::Load({"Achievement.WarmingUp"});
        std::tm t{};
        // std::tm counts years from 1900 and months from 0, so 125 and 0 mean January 2025. With
        // the clock held, the save's text is exactly "01/05/2025 07:03:09", month first.
        t.tm_year = 2025 - 1900, t.tm_mon = 0, t.tm_mday = 5, t.tm_hour = 7, t.tm_min = 3, t.tm_sec = 9;
        engine::LocalClock::Hold(t);
    }

    // Decodes the file on disk and not the record in memory, so a test can compare the two. A file
    // that does not decode gives nullopt, which callers must check before they use the record.
    std::optional<GameSave> ReadSlot() {
        const auto read = game::SaveFormat::ReadGameSave(ReadStream(SlotPath()));
        return read ? std::optional<GameSave>(read.Value()) : std::nullopt;
    }
};

TEST_F(SaveSlot, TheFirstStartFindsNoSaveAndWritesTheDefaultSettings) {
    // The capture has to exist before Setup, because the message about the missing slot is logged
    // while Setup runs.
    engine::LogCapture log;
    SaveService::Setup();
    EXPECT_TRUE(SaveService::InitialLoadComplete);
    EXPECT_FALSE(SaveService::CanLoadSave());
    EXPECT_TRUE(log.Contains("dataBytes is null"));
    EXPECT_FALSE(engine::FileSystem::FileExists(SlotPath())) << "reading the slot writes none";
    // Setup is expected to write the settings file even though it leaves the slot alone. The text
    // is unpacked in two steps: first the string out of the stream, then the records out of the
    // JSON.
    const auto text = game::SaveFormat::ReadString(ReadStream(SettingsPath()));
    ASSERT_TRUE(text.IsOk()) << text.Error();
    const auto records = game::SettingsService::UnpackSettingsFromJson(text.Value());
    ASSERT_TRUE(records && records->size() == 1u);
    EXPECT_EQ(records->front().MusicVolume, 10);
}

TEST_F(SaveSlot, AnAutosaveWritesTheLiveGameAndTheNextStartReadsItBack) {
    SaveService::Setup();
    PlaySomeOfTheGame();
    // CreateSave collects the live stores into a record, writes it and keeps it in Saves[0]. The
    // checks below read the file first and then require the kept record to equal it.
    SaveService::CreateSave(0);

    const std::optional<GameSave> written = ReadSlot();
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Id, "0");
    EXPECT_EQ(written->Version, "0.1.0");
    EXPECT_EQ(written->DateAndTime, "01/05/2025 07:03:09");
    EXPECT_EQ(written->PlayerPosition, glm::vec3(3.0f, 0.0f, -7.5f)) << "the area's save position, not the detective's";
    EXPECT_EQ(written->CurrentRoom, 0);
    EXPECT_EQ(written->CurrentInstance, "Velt2_Reception");
    EXPECT_EQ(written->inventory.at("Word_Lantern"), 2);
    EXPECT_EQ(written->conversationPlays.value().at("ACT1_reception"), 3);
    EXPECT_EQ(written->deductionSheets.at("Velt2_deduction_reception").currentWords.at(0), "Word_Lantern");
    EXPECT_EQ(written->suspectCharacters.at("Velt2_CharBeaverMom").firstName, "Word_First");
    EXPECT_EQ(written->completedInspections, std::vector<std::string>{"velt2_InspectionObject_GuestBook"});
    EXPECT_EQ(written->achievements, engine::OrderedSet<std::string>{"Achievement.WarmingUp"});
    ASSERT_TRUE(SaveService::CanLoadSave());
    EXPECT_TRUE(*SaveService::Saves[0] == *written) << "the kept record is the one on disk";

    // Reset followed by Setup plays the part of a restart, so the record compared afterwards has
    // to come from the file.
    SaveService::Reset();
    SaveService::Setup();
    ASSERT_TRUE(SaveService::CanLoadSave());
    EXPECT_TRUE(*SaveService::Saves[0] == *written);
}

TEST_F(SaveSlot, WithoutASavePositionTheDetectivesPositionIsSavedAndWithoutADetectiveZero) {
    SaveService::Setup();
    PlaySomeOfTheGame();
    // A zero save position counts as none, and the record then falls back to the detective's
    // position. The order is save position, detective, zero: (3, 0, -7.5), then (9, 9, 9), then
    // (0, 0, 0).
    game::InstanceService::PlayerSavePosition = glm::vec3(0.0f);
    // Constructing a GameSave with an id gathers the live game at that moment, so no file is
    // needed to see which position is chosen.
    EXPECT_EQ(GameSave("0").PlayerPosition, glm::vec3(9.0f, 9.0f, 9.0f));
    engine::GameObject::Destroy(engine::GameObject::Find("Detective"));
    // The step lets the destruction take effect before the next record looks for the detective.
    Step();
    EXPECT_EQ(GameSave("0").PlayerPosition, glm::vec3(0.0f));
}

TEST_F(SaveSlot, ContinuingHandsEveryStoreBackAndLaterPlayDoesNotChangeTheKeptRecord) {
    SaveService::Setup();
    PlaySomeOfTheGame();
    SaveService::CreateSave(0);
    // A copy by value, taken before the load, so that later changes to Saves[0] would show up as a
    // difference at the end of the test.
    const GameSave kept = *SaveService::Saves[0];

    // These four stores are moved off their saved values. Without this, the checks after LoadSave
    // would pass even if the load handed nothing back.
    game::PlayerInventory::itemCounts["Word_Lantern"] = 0;
    game::SuspectService::suspectCharacters.clear();
    game::BoolService::SetBool("b_velt2_act3", false);
    game::InvestigateMenu::Load({});

    SaveService::LoadSave(0);
    EXPECT_EQ(AreaChangedTo(), "Velt2_Reception") << "the area change into the saved area begins";
    EXPECT_EQ(PositionChangedTo(), glm::vec3(3.0f, 0.0f, -7.5f));
    EXPECT_EQ(game::PlayerInventory::itemCounts.at("Word_Lantern"), 2);
    EXPECT_EQ(game::SuspectService::suspectCharacters.at("Velt2_CharBeaverMom").firstName, "Word_First");
    EXPECT_TRUE(game::BoolService::CheckBool("b_velt2_act3"));
    EXPECT_EQ(game::InvestigateMenu::Save(), std::vector<std::string>{"velt2_InspectionObject_GuestBook"});

    // Play on after loading: the slot's record in memory stays what was loaded.
    game::SuspectService::suspectCharacters["Velt2_CharBeaverMom"].lastName = "Word_Last";
    // Edits made inside the loaded entries are the risk here: if a store shared its suspects or
    // deduction sheets with Saves[0], playing on would alter the record and the final comparison
    // would fail.
    game::DeductionWordMenu::currentAnswers["Velt2_deduction_reception"].Completed = true;
    game::PlayerInventory::itemCounts["Word_Lantern"] = 5;
    EXPECT_TRUE(*SaveService::Saves[0] == kept);
}

TEST_F(SaveSlot, OnceTheGameHasEndedNothingWritesTheSlot) {
    SaveService::Setup();
    PlaySomeOfTheGame();
    // Saved before the end flag is set, so there is a slot file whose text can be compared and a
    // kept count of 2.
    SaveService::CreateSave(0);
    const std::optional<std::string> before = ReadText(SlotPath());
    ASSERT_TRUE(before);

    game::BoolService::SetBool("b_velt2_end_game_state", true);
    // The live count now differs from the saved 2. Had the second CreateSave gone through, both
    // the file and Saves[0] would hold 9.
    game::PlayerInventory::itemCounts["Word_Lantern"] = 9;
    // Started after the first save, whose own completion message would otherwise make the last
    // check fail.
    engine::LogCapture log;
    SaveService::CreateSave(0);  // the autosave, a forced save and the change to the main menu all come here
    EXPECT_EQ(ReadText(SlotPath()), before);
    EXPECT_FALSE(engine::FileSystem::FileExists(SlotPath() + ".backup")) << "not even the backup is touched";
    EXPECT_EQ(SaveService::Saves[0]->inventory.at("Word_Lantern"), 2);
    EXPECT_FALSE(log.Contains("File saving complete"));
}

// A broken slot never stops the start: it is reported through the callback's failure, the game
// goes on without a save, and the file stays as it was for a later look.
TEST_F(SaveSlot, AnUnreadableSlotIsReportedAndLeftAlone) {
    // A valid stream, used by the truncated case: its first 200 bytes are encoded again, so the
    // Base64 is correct and the failure has to come from the stream reader.
    const game::SaveFormat::Bytes good = game::SaveFormat::WriteGameSave(savetest::BuildSampleSave()).Value();
    struct Case {
        const char* name;
        std::string fileText;
    };
    // The cases fail at different depths. One text is not Base64 at all, others decode to bytes
    // that are no complete stream, and the last is a well-formed stream whose root is a string
    // instead of a save.
    const Case cases[] = {
        {"empty", ""},
        {"not Base64", "this is no save %%%"},
        {"truncated", engine::Base64::Encode(std::vector<std::uint8_t>(good.begin(), good.begin() + 200))},
        {"random bytes", engine::Base64::Encode(std::vector<std::uint8_t>{0x00, 0x13, 0x37, 0xFF, 0x42, 0x00, 0x01})},
        {"a root string", engine::Base64::Encode(game::SaveFormat::WriteString("[{}]").Value())},
    };
    for (const Case& c : cases) {
        SaveService::Reset();
        // TryLoad is called here without Setup, so the folder that the slot path is built from is
        // set by hand after the Reset.
        SaveService::PersistentDataPath = (content().path() / "persistent").string();
        WriteText(SlotPath(), c.fileText);
        engine::LogCapture log;
        int calls = 0;
        bool succeeded = true;
        // Index 0 with an empty name reads the slot. The counter starts at 0 and the flag at true,
        // so a callback that never comes, comes twice or reports success is caught.
        SaveService::TryLoad(0, "", [&](bool success, std::optional<GameSave> save) {
            ++calls;
            succeeded = success;
            EXPECT_FALSE(save) << c.name;
        });
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_FALSE(succeeded) << c.name;
        EXPECT_TRUE(log.Contains("Error loading file. ")) << c.name;

        // The same file is now met through a normal start. Setup must still finish, with no save
        // on offer and the file's text unchanged.
        SaveService::Reset();
        SaveService::Setup();
        EXPECT_TRUE(SaveService::InitialLoadComplete) << c.name;
        EXPECT_FALSE(SaveService::CanLoadSave()) << c.name << ": Continue is not offered";
        EXPECT_EQ(ReadText(SlotPath()), c.fileText) << c.name << ": the slot file is not overwritten";
    }
}

// The repair needs three things together: the tent flag true, the act flag false, and an area
// other than the tent's interior. It then moves the player to "Velt2_VIP_Interior" at the zero
// position, clears the tent flag and sets the act flag.
TEST_F(SaveSlot, TheStillInTentRepairMovesABrokenAct3SaveIntoTheTent) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, bool>> flags;
        std::string area;
        bool repaired;
    };
    // The last two cases leave one flag out of the save altogether. A missing flag does not count
    // as false: with the tent flag alone nothing is repaired, although the act flag is not true
    // either.
    const Case cases[] = {
        {"still in tent, elsewhere", {{"b_velt2_act3_still_in_tent", true}, {"b_velt2_act3", false}}, "Velt2_Lake", true},
        {"still in tent, in the tent", {{"b_velt2_act3_still_in_tent", true}, {"b_velt2_act3", false}}, "Velt2_VIP_Interior", false},
        {"not in tent", {{"b_velt2_act3_still_in_tent", false}, {"b_velt2_act3", false}}, "Velt2_Lake", false},
        {"only the tent flag", {{"b_velt2_act3_still_in_tent", true}}, "Velt2_Lake", false},
        {"only the act flag", {{"b_velt2_act3", false}}, "Velt2_Lake", false},
    };
    for (const Case& c : cases) {
        GameSave save;
        save.CurrentInstance = c.area;
        save.PlayerPosition = {5.0f, 1.0f, 2.0f};
        for (const auto& [name, value] : c.flags) {
            game::StateBoolData flag;
            flag.Name = name;
            flag.Value = value;
            save.bools.push_back(flag);
        }
        // Ends the area change begun by the previous case, so that what AreaChangedTo returns
        // below belongs to this one.
        FinishAreaChange();
        engine::LogCapture log;
        // Hands the record over directly, so the repair is tested without a slot file or the
        // reader.
        SaveService::LoadingUpSaveFile(save);

        EXPECT_EQ(log.Contains("LOAD FAILURE: Fixing Act3 Still in Tent Save Bug"), c.repaired) << c.name;
        EXPECT_EQ(AreaChangedTo(), c.repaired ? "Velt2_VIP_Interior" : c.area) << c.name;
        EXPECT_EQ(PositionChangedTo(), c.repaired ? glm::vec3(0.0f) : glm::vec3(5.0f, 1.0f, 2.0f)) << c.name;
        // When no repair is due, the area and position from the save must pass through unchanged,
        // which the lines above have checked. The flags are looked at just for the repaired case.
        if (c.repaired) {
            EXPECT_FALSE(game::BoolService::CheckBool("b_velt2_act3_still_in_tent")) << c.name;
            EXPECT_TRUE(game::BoolService::CheckBool("b_velt2_act3")) << c.name;
        }
    }
}

TEST_F(SaveSlot, ANewGameAppliesThePresetAndAMissingPresetChangesNothing) {
    SaveService::Setup();
    GameSave preset = savetest::BuildSampleSave();
    preset.Id = "gameStart";
    // The preset is written to the path the game itself computes for this name, so the test also
    // ties the writer's place to the one LoadSave reads.
    WriteStream(SaveService::GetConsoleCommanderSavePath("gameStart"), game::SaveFormat::WriteGameSave(preset).Value());
    // The count starts at 0 because the sample holds 3: a 3 after the load can come only from the
    // preset.
    game::PlayerInventory::itemCounts = {{"Word_Lantern", 0}};

    engine::LogCapture log;
    SaveService::LoadSave("gameStart");
    EXPECT_TRUE(log.Contains("GetAndroidSavePath Saves/Velt2/gameStart.kwf"));
    EXPECT_EQ(AreaChangedTo(), "Velt2_Reception");
    EXPECT_EQ(game::PlayerInventory::itemCounts.at("Word_Lantern"), 3);

    // The first load leaves an area change under way and messages in the log. Both are cleared, or
    // the checks on the missing preset would see the results of the good one.
    FinishAreaChange();
    log.Clear();
    SaveService::LoadSave("noSuchPreset");
    EXPECT_FALSE(AreaChangedTo());
    EXPECT_TRUE(log.Contains("Error loading file. (path="));
    EXPECT_EQ(game::PlayerInventory::itemCounts.at("Word_Lantern"), 3);
}

// The developer save writes a preset in the form the preset reader reads.
TEST_F(SaveSlot, ADeveloperPresetReadsBackAsAPreset) {
    SaveService::Setup();
    PlaySomeOfTheGame();
    // A text argument makes CreateSave write a preset under that name, where an integer selects a
    // slot.
    SaveService::CreateSave(std::string("newSave"));
    std::optional<GameSave> read;
    // An index of -1 with a name reads a preset, the counterpart of index 0 with an empty name for
    // the slot.
    SaveService::TryLoad(-1, "newSave", [&read](bool success, std::optional<GameSave> save) {
        EXPECT_TRUE(success);
        read = std::move(save);
    });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Id, "newSave");
    EXPECT_EQ(read->inventory.at("Word_Lantern"), 2);
}

TEST_F(SaveSlot, TheShippedNewGamePresetLoads) {
    const std::filesystem::path shipped =
        std::filesystem::path(CASEBOOK_SOURCE_CONTENT) / "StreamingAssets/Saves/Velt2/gameStart.kwf";
    ASSERT_TRUE(engine::FileSystem::FileExists(shipped)) << "built by the preset writer from tools/presets/gameStart.json";
    // The loader looks in the test's own content folder, so the shipped file is copied there under
    // the same relative path. The check above guards the dereference, since ReadText returns an
    // optional.
    content().Write("StreamingAssets/Saves/Velt2/gameStart.kwf", *engine::FileSystem::ReadText(shipped));
    SaveService::Setup();
    std::optional<GameSave> read;
    SaveService::TryLoad(-1, "gameStart", [&read](bool, std::optional<GameSave> save) { read = std::move(save); });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Id, "gameStart");
    EXPECT_EQ(read->CurrentInstance, "OpeningScene");
    EXPECT_TRUE(read->InstanceSaves.empty());
    EXPECT_TRUE(read->inventory.empty());
}

TEST_F(SaveSlot, AFailedWriteIsLoggedAndKeepsTheOldFile) {
    SaveService::Setup();
    PlaySomeOfTheGame();
    SaveService::CreateSave(0);
    // Taken after a good save, so the test shows that a failed write leaves an existing slot whole
    // and not just that no file appears.
    const std::optional<std::string> before = ReadText(SlotPath());
    // A folder where the slot's temporary file would go: the platform layer cannot write.
    std::filesystem::create_directories(SlotPath() + ".tmp");
    engine::LogCapture log;
    bool called = false;
    // On this failure Save does not call back at all, so a caller cannot wait for the callback to
    // learn of it. The log carries the news.
    SaveService::Save(GameSave("0"), "", [&called](bool) { called = true; });
    EXPECT_TRUE(log.Contains("Error saving file. ("));
    EXPECT_FALSE(called);
    EXPECT_EQ(ReadText(SlotPath()), before);
}

}  // namespace

TEST_F(SaveSlot, ConversationResumePointsAndPlaysGoIntoTheSlotAndComeBack) {
    SaveService::Setup();
    PlaySomeOfTheGame();
    game::DialogueService::_conversationDict["ACT1_reception"].ChangeStartSection("section_2");
    SaveService::CreateSave(0);
    // Play count and resume point are both moved off the saved values, so 3 and "section_2" can
    // come back only through the slot.
    game::DialogueService::_conversationDict["ACT1_reception"].Plays = 0;
    game::DialogueService::_conversationDict["ACT1_reception"].ChangeStartSection("");

    SaveService::LoadSave(0);
    EXPECT_EQ(game::DialogueService::_conversationDict["ACT1_reception"].Plays, 3);
    EXPECT_EQ(game::DialogueService::_conversationDict["ACT1_reception"].StartSection, "section_2");
}

// The stores keep the order their entries came in (the conversation table in file order, items
// as they were gained), and the slot holds them in that order.
TEST_F(SaveSlot, TheSlotKeepsEveryStoreInTheOrderItsEntriesCameIn) {
    SaveService::Setup();
    PlaySomeOfTheGame();
    game::PlayerInventory::itemCounts = {{"Word_Zebra", 1}, {"Word_Apple", 2}};
    // PlaySomeOfTheGame has already added ACT1_reception, which would keep its earlier place in
    // front of the ids added below.
    game::DialogueService::_conversationDict.clear();
    // The ids run in descending order, as do the items and the achievements, so a container that
    // sorted its keys would give exactly the reverse and fail.
    for (const char* id : {"ACT2_zoo", "ACT1_reception", "ACT1_arrival"}) game::DialogueService::_conversationDict[id].Plays = 1;
    game::AchievementService::Load({"Achievement.Time", "Achievement.Scream"});
    SaveService::CreateSave(0);

    const std::optional<GameSave> written = ReadSlot();
    // Both conversation maps are optional in the record, so their presence is established before
    // they are dereferenced below.
    ASSERT_TRUE(written && written->conversationPlays && written->conversationStarts);
    const auto keys = [](const auto& map) {
        std::vector<std::string> names;
        for (const auto& [key, value] : map) names.push_back(key);
        return names;
    };
    EXPECT_EQ(keys(written->inventory), (std::vector<std::string>{"Word_Zebra", "Word_Apple"}));
    const std::vector<std::string> fileOrder = {"ACT2_zoo", "ACT1_reception", "ACT1_arrival"};
    EXPECT_EQ(keys(*written->conversationPlays), fileOrder);
    EXPECT_EQ(keys(*written->conversationStarts), fileOrder);
    EXPECT_EQ(std::vector<std::string>(written->achievements.begin(), written->achievements.end()),
              (std::vector<std::string>{"Achievement.Time", "Achievement.Scream"}));
}

// A slot broken into lines (the Base64 reader of the phone's files skips white space) loads.
TEST_F(SaveSlot, ASlotFileBrokenIntoLinesLoads) {
    std::string text = engine::Base64::Encode(game::SaveFormat::WriteGameSave(savetest::BuildSampleSave()).Value());
    // The step is 78 because 76 characters of text are followed by the two characters just
    // inserted. Breaks go in at 76 and 154, which leaves lines of 76.
    for (std::size_t at = 76; at < text.size(); at += 78) text.insert(at, "\r\n");
    WriteText(SlotPath(), text + "\n");
    SaveService::Setup();
    ASSERT_TRUE(SaveService::CanLoadSave());
    EXPECT_TRUE(*SaveService::Saves[0] == savetest::BuildSampleSave());
}

TEST_F(SaveSlot, ASaveWhoseAreaIsRefusedAppliesNothingElse) {
    SaveService::Setup();
    PlaySomeOfTheGame();
    SaveService::CreateSave(0);
    game::PlayerInventory::itemCounts["Word_Lantern"] = 0;
    // Changes the record in memory and not the file. LoadSave(0) works from Saves[0], so the
    // unknown area is what it meets.
    SaveService::Saves[0]->CurrentInstance = "Velt2_NoSuchArea";

    SaveService::LoadSave(0);
    EXPECT_FALSE(AreaChangedTo());
    // The saved count is 2, so a 0 shows that the area is tried before the stores are filled.
    // Filling them first would leave the player in the old area with the saved inventory.
    EXPECT_EQ(game::PlayerInventory::itemCounts.at("Word_Lantern"), 0);
}

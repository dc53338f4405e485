// The live flag table: reads and writes by name, unknown names, save and load.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/ResourceDatabase.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "tests/game/BoolsAndChecks/StoryFlagsFixture.h"

namespace {

// SetupWorld runs before each test, so the flags begin at b_off = false and b_on = true whatever
// an earlier test wrote. The base fixture leaves this call to its subclasses, which may want to
// add records first.
class StoryFlags : public testsupport::StoryFlagsFixture {
protected:
    void SetUp() override { SetupWorld(); }

    // Reads the table through Save, so a comparison with the result checks the order of the flags
    // as well as their values. Descriptions are left out.
    static std::vector<std::pair<std::string, bool>> Live() {
        std::vector<std::pair<std::string, bool>> flags;
        for (const game::StateBoolData& record : game::BoolService::Save()) flags.emplace_back(record.Name, record.Value);
        return flags;
    }
};

using Flags = std::vector<std::pair<std::string, bool>>;

// Builds a record as a save file would supply it, with the description left at its default.
game::StateBoolData Saved(const std::string& name, bool value) {
    game::StateBoolData record;
    record.Name = name;
    record.Value = value;
    return record;
}

}  // namespace

TEST_F(StoryFlags, StartAtTheirAuthoredDefaultsInFolderOrder) {
    EXPECT_EQ(Live(), (Flags{{"b_off", false}, {"b_on", true}})) << "Bools/Act1/ sorts before Bools/b_on";
    EXPECT_TRUE(game::BoolService::CheckBool("b_on"));
    EXPECT_FALSE(game::BoolService::CheckBool("b_off"));
    // Index 1 is b_on, because the folder order puts b_off first.
    EXPECT_EQ(game::BoolService::Save()[1].Description, "set by the fixture");
}

TEST_F(StoryFlags, WritingAFlagChangesTheLiveCopyOnly) {
    game::BoolService::SetBool("b_off", true);
    game::BoolService::SetBool("b_on", false);
    EXPECT_TRUE(game::BoolService::CheckBool("b_off"));
    EXPECT_FALSE(game::BoolService::CheckBool("b_on"));
    // The asset still holds its authored false although the live flag is now true. If writes
    // reached the asset, the Setup below could not bring the default back.
    EXPECT_FALSE(engine::Resources::Load<game::StateBool>("b_off")->data.Value);

    game::BoolService::Setup();
    EXPECT_FALSE(game::BoolService::CheckBool("b_off")) << "set-up starts again from the defaults";
}

TEST_F(StoryFlags, AnUnknownNameReadsFalseCannotBeSetAndIsReportedToTheDevelopmentLog) {
    engine::LogCapture log(true);
    EXPECT_FALSE(game::BoolService::CheckBool("b_missing"));
    game::BoolService::SetBool("b_missing", true);
    EXPECT_FALSE(game::BoolService::CheckBool("b_missing"));
    // B_ON is a different name from b_on, so this write finds nothing and b_on keeps its true.
    game::BoolService::SetBool("B_ON", false);
    EXPECT_TRUE(game::BoolService::CheckBool("b_on")) << "names compare case-sensitively";
    EXPECT_EQ(Live(), (Flags{{"b_off", false}, {"b_on", true}}));
    EXPECT_EQ(log.Count("Bool service does not contain bool: b_missing"), 0) << "the development log is not the engine log";
    int devLines = 0;
    for (const auto& line : log.devLines()) devLines += line.text == "Bool service does not contain bool: b_missing";
    // Three calls used b_missing: a read, a write and a second read. Each one reports, so repeats
    // are not suppressed; the write to B_ON is counted under its own name.
    EXPECT_EQ(devLines, 3);
    EXPECT_TRUE(log.ContainsDev("Bool service does not contain bool: B_ON"));
}

TEST_F(StoryFlags, SaveGivesCopiesThatLaterWritesDoNotChange) {
    std::vector<game::StateBoolData> saved = game::BoolService::Save();
    game::BoolService::SetBool("b_on", false);
    EXPECT_TRUE(saved[1].Value);
    // The copy is checked in both directions: a live write leaves the saved record alone, and
    // changing the saved record leaves the live flag alone.
    saved[0].Value = true;
    EXPECT_FALSE(game::BoolService::CheckBool("b_off"));
}

TEST_F(StoryFlags, LoadKeepsSavedFlagsInSaveOrderThenAddsDefaultsOfFlagsTheSaveLacks) {
    // A save made before b_off existed, holding a flag whose asset has since been removed.
    game::BoolService::Load({Saved("b_retired", true), Saved("b_on", false)});
    // b_on keeps the saved false and not its authored true. b_off is absent from the save, so it
    // is added after the saved flags with its default.
    EXPECT_EQ(Live(), (Flags{{"b_retired", true}, {"b_on", false}, {"b_off", false}}));
    EXPECT_TRUE(game::BoolService::CheckBool("b_retired"));

    game::BoolService::SetBool("b_retired", false);
    // A second round trip shows that b_retired, which has no asset, is written out again with its
    // latest value.
    game::BoolService::Load(game::BoolService::Save());
    EXPECT_EQ(Live(), (Flags{{"b_retired", false}, {"b_on", false}, {"b_off", false}})) << "kept across saves";
}

TEST_F(StoryFlags, LoadOfASaveHoldingAFlagTwiceKeepsTheFirstAndSaysSo) {
    engine::LogCapture log;
    game::BoolService::Load({Saved("b_on", false), Saved("b_on", true)});
    // The first record says false and the second true. False stays, and b_off is still added from
    // the defaults.
    EXPECT_EQ(Live(), (Flags{{"b_on", false}, {"b_off", false}}));
    EXPECT_TRUE(log.Contains("The save holds the flag b_on twice"));
}

TEST_F(StoryFlags, LoadOfAnEmptySaveGivesEveryFlagItsDefault) {
    // b_on is moved off its default first, so the true expected below has to come from Load and
    // cannot be a value left standing.
    game::BoolService::SetBool("b_on", false);
    game::BoolService::Load({});
    EXPECT_EQ(Live(), (Flags{{"b_off", false}, {"b_on", true}}));
}

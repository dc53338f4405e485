// Proof against the reference: Mono's binary formatter, with the game's record classes declared
// in peer/SavePeer.cs, reads the slot and the settings file the game writes, and the game reads
// the ones Mono writes. The peer is compiled with mcs at test time; without mcs and mono these
// tests fail (scripts/setup installs mono-mcs and mono-runtime).
#include <gtest/gtest.h>

#include "tests/support/PeerProcess.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/os/FileSystem.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Saving/SaveService.h"
#include "tests/game/Saving/SaveFixture.h"
#include "tests/game/Saving/SaveSample.h"

namespace {

namespace fs = std::filesystem;
using testsupport::CommandOutcome;
using testsupport::PeerEscaped;
using testsupport::RunCommand;
using testsupport::ShellQuote;
using game::SaveService;

class SaveMonoPeer : public savetest::SaveFixture {
protected:
    static void SetUpTestSuite() {
        // One folder per test process: ctest runs the cases of this suite in parallel.
        workDir_ = fs::path(CASEBOOK_BINARY_DIR) / "save_peer" / std::to_string(::getpid());
        const testsupport::MonoPeer peer =
            testsupport::BuildMonoPeer(fs::path(CASEBOOK_TESTS_DIR) / "game/Saving/peer/SavePeer.cs", workDir_);
        setupError_ = peer.error;
        mono_ = peer.mono;
    }

    static void TearDownTestSuite() {
        std::error_code ignored;
        if (!workDir_.empty()) fs::remove_all(workDir_, ignored);
    }

    void SetUp() override { ASSERT_TRUE(setupError_.empty()) << setupError_; }

    static std::string Peer(const std::string& arguments) {
        const CommandOutcome outcome = RunCommand(ShellQuote(mono_.string()) + " " + ShellQuote((workDir_ / "Casebook.exe").string()) + " " + arguments, true);
        EXPECT_EQ(outcome.exitCode, 0) << "peer " << arguments << " failed:\n" << outcome.output;
        return outcome.output;
    }

    static inline std::string setupError_;
    static inline fs::path mono_;
    static inline fs::path workDir_;
};

TEST_F(SaveMonoPeer, MonoReadsTheSlotTheGameWrites) {
    SaveService::Setup();
    SaveService::Save(savetest::BuildSampleSave(), "", nullptr);
    const std::string expected = Peer("dump-sample");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Peer("dump " + ShellQuote(SlotPath())), expected);
}

TEST_F(SaveMonoPeer, TheGameReadsTheSlotMonoWrites) {
    Peer("write-sample " + ShellQuote(SlotPath()));
    SaveService::Setup();
    ASSERT_TRUE(SaveService::CanLoadSave());
    EXPECT_TRUE(*SaveService::Saves[0] == savetest::BuildSampleSave());
}

TEST_F(SaveMonoPeer, AnEarlySaveWithoutItsStoresLoadsThemEmpty) {
    Peer("write-lacking " + ShellQuote(SlotPath()));
    SaveService::Setup();
    ASSERT_TRUE(SaveService::CanLoadSave());
    const game::GameSave& save = *SaveService::Saves[0];
    EXPECT_EQ(save.CurrentInstance, "Velt2_Bedroom");
    EXPECT_EQ(save.PlayerPosition, glm::vec3(2.0f, 0.0f, 1.0f));
    EXPECT_EQ(save.Version, "");
    EXPECT_TRUE(save.InstanceSaves.empty() && save.inventory.empty() && save.bools.empty() &&
                save.achievements.empty() && save.achievementProgress.empty() && save.hintSaves.empty());

    // The conversations keep their resume points and play counts: a missing map changes nothing.
    game::DialogueService::_conversationDict["ACT1_reception"].Plays = 3;
    game::DialogueService::_conversationDict["ACT1_reception"].ChangeStartSection("section_2");
    SaveService::LoadSave(0);
    EXPECT_EQ(game::DialogueService::_conversationDict["ACT1_reception"].Plays, 3);
    EXPECT_EQ(game::DialogueService::_conversationDict["ACT1_reception"].StartSection, "section_2");
}

TEST_F(SaveMonoPeer, TheSettingsFileTravelsBothWays) {
    SaveService::Setup();
    settings.CurrentLanguage = "Espa\u00f1ol \u20ac";
    const std::string text = settings.SaveSettings();
    SaveService::SaveSettings(text, nullptr);
    EXPECT_EQ(Peer("dump-string " + ShellQuote(SettingsPath())), PeerEscaped(text));

    const fs::path source = workDir_ / ("settings-" + std::to_string(::getpid()) + ".txt");
    engine::FileSystem::WriteText(source, text);
    Peer("write-string " + ShellQuote(SettingsPath()) + " " + ShellQuote(source.string()));
    std::optional<std::string> read;
    SaveService::LoadSettings([&read](bool success, std::optional<std::string> loaded) {
        EXPECT_TRUE(success);
        read = std::move(loaded);
    });
    EXPECT_EQ(read, text);
}

}  // namespace

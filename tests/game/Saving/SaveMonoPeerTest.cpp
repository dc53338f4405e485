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
#include "game/Saving/SaveService.h"
#include "tests/game/Saving/SaveFixture.h"
#include "tests/game/Saving/SaveSample.h"

namespace {

namespace fs = std::filesystem;
using testsupport::CommandOutcome;
using testsupport::FindOnPath;
using testsupport::PeerEscaped;
using testsupport::RunCommand;
using testsupport::ShellQuote;
using game::SaveService;

class SaveMonoPeer : public savetest::SaveFixture {
protected:
    static void SetUpTestSuite() {
        const auto mcs = FindOnPath("mcs");
        const auto mono = FindOnPath("mono");
        if (!mcs || !mono) {
            setupError_ = "mcs and mono are needed (Debian packages mono-mcs and mono-runtime; scripts/setup installs them)";
            return;
        }
        mono_ = *mono;
        workDir_ = fs::path(CASEBOOK_BINARY_DIR) / "save_peer" / std::to_string(::getpid());
        fs::create_directories(workDir_);
        const fs::path source = fs::path(__FILE__).parent_path() / "peer" / "SavePeer.cs";
        const CommandOutcome built = RunCommand(ShellQuote(mcs->string()) + " -nologo -out:" + ShellQuote((workDir_ / "Casebook.exe").string()) +
                                  " " + ShellQuote(source.string()), true);
        if (built.exitCode != 0) setupError_ = "mcs failed to compile " + source.string() + ":\n" + built.output;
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

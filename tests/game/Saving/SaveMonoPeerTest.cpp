// Proof against the reference: Mono's binary formatter, with the game's record classes declared
// in peer/SavePeer.cs, reads the slot and the settings file the game writes, and the game reads
// the ones Mono writes. The peer is compiled with mcs at test time; without mcs and mono these
// tests fail (scripts/setup installs mono-mcs and mono-runtime).
#include <gtest/gtest.h>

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
using game::SaveService;

struct Outcome {
    int exitCode = -1;
    std::string output;
};

std::optional<fs::path> FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    const std::string entries = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= entries.size()) {
        const std::size_t end = std::min(entries.find(':', start), entries.size());
        const fs::path candidate = fs::path(entries.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

Outcome RunCommand(const std::string& command) {
    Outcome outcome;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, got);
    const int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// The peer's quoting: ASCII as is, everything else as \uXXXX of its UTF-16 code units (the
// texts here stay inside the basic plane).
std::string Escaped(const std::string& utf8) {
    std::string out = "\"";
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : 2;
        unsigned code = extra == 0 ? lead : lead & (extra == 1 ? 0x1F : 0x0F);
        for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += 1 + extra;
        if (code == '"' || code == '\\') out += '\\', out += static_cast<char>(code);
        else if (code == '\n') out += "\\n";
        else if (code < 0x20 || code > 0x7E) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04x", code);
            out += hex;
        } else out += static_cast<char>(code);
    }
    return out + "\"\n";
}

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
        const Outcome built = RunCommand(Quote(mcs->string()) + " -nologo -out:" + Quote((workDir_ / "Casebook.exe").string()) +
                                  " " + Quote(source.string()));
        if (built.exitCode != 0) setupError_ = "mcs failed to compile " + source.string() + ":\n" + built.output;
    }

    static void TearDownTestSuite() {
        std::error_code ignored;
        if (!workDir_.empty()) fs::remove_all(workDir_, ignored);
    }

    void SetUp() override { ASSERT_TRUE(setupError_.empty()) << setupError_; }

    static std::string Peer(const std::string& arguments) {
        const Outcome outcome = RunCommand(Quote(mono_.string()) + " " + Quote((workDir_ / "Casebook.exe").string()) + " " + arguments);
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
    EXPECT_EQ(Peer("dump " + Quote(SlotPath())), expected);
}

TEST_F(SaveMonoPeer, TheGameReadsTheSlotMonoWrites) {
    Peer("write-sample " + Quote(SlotPath()));
    SaveService::Setup();
    ASSERT_TRUE(SaveService::CanLoadSave());
    EXPECT_TRUE(*SaveService::Saves[0] == savetest::BuildSampleSave());
}

TEST_F(SaveMonoPeer, AnEarlySaveWithoutItsStoresLoadsThemEmpty) {
    Peer("write-lacking " + Quote(SlotPath()));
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
    EXPECT_EQ(Peer("dump-string " + Quote(SettingsPath())), Escaped(text));

    const fs::path source = workDir_ / ("settings-" + std::to_string(::getpid()) + ".txt");
    engine::FileSystem::WriteText(source, text);
    Peer("write-string " + Quote(SettingsPath()) + " " + Quote(source.string()));
    std::optional<std::string> read;
    SaveService::LoadSettings([&read](bool success, std::optional<std::string> loaded) {
        EXPECT_TRUE(success);
        read = std::move(loaded);
    });
    EXPECT_EQ(read, text);
}

}  // namespace

// Proof against the reference: Mono's binary formatter reads what NrbfWriter writes, and
// NrbfReader reads what Mono writes. peer/NrbfPeer.cs is compiled with mcs into the build tree
// at test time. Without mcs and mono these tests fail: scripts/setup installs them.

#include "PeerSample.h"

#include "engine/format/NrbfReader.h"
#include "engine/format/NrbfWriter.h"

#include <gtest/gtest.h>

#include "tests/support/PeerProcess.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::CommandOutcome;
using testsupport::PeerEscaped;
using testsupport::RunCommand;
using testsupport::ShellQuote;
using engine::NrbfReader;
using engine::NrbfValue;
using engine::NrbfWriter;

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class NrbfMonoPeer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // One folder per test process: ctest runs the cases of this suite in parallel.
        workDir_ = fs::path(CASEBOOK_BINARY_DIR) / "nrbf_peer" / std::to_string(::getpid());
        const testsupport::MonoPeer peer =
            testsupport::BuildMonoPeer(fs::path(CASEBOOK_TESTS_DIR) / "engine/format/peer/NrbfPeer.cs", workDir_);
        setupError_ = peer.error;
        mono_ = peer.mono;
    }

    static void TearDownTestSuite() {
        std::error_code ignored;
        if (!workDir_.empty()) fs::remove_all(workDir_, ignored);
    }

    void SetUp() override { ASSERT_TRUE(setupError_.empty()) << setupError_; }

    static fs::path File(const std::string& name) { return workDir_ / name; }

    static std::string Peer(const std::string& mode, const fs::path& file = {}) {
        std::string command = ShellQuote(mono_.string()) + " " + ShellQuote((workDir_ / "Casebook.exe").string()) + " " + mode;
        if (!file.empty()) command += " " + ShellQuote(file.string());
        const CommandOutcome outcome = RunCommand(command);
        EXPECT_EQ(outcome.exitCode, 0) << "peer " << mode << " failed:\n" << outcome.output;
        return outcome.output;
    }

    static NrbfValue ReadOrFail(const fs::path& file) {
        const auto read = NrbfReader::Read(ReadFile(file));
        EXPECT_TRUE(read.IsOk()) << read.Error();
        return read ? read.Value() : NrbfValue();
    }

    static void WriteOrFail(const NrbfValue& root, const fs::path& file) {
        const auto written = NrbfWriter::Write(root);
        ASSERT_TRUE(written.IsOk()) << written.Error();
        WriteFile(file, written.Value());
    }

    static inline std::string setupError_;
    static inline fs::path mono_;
    static inline fs::path workDir_;
};

TEST_F(NrbfMonoPeer, MonoReadsOurRecordFieldForField) {
    WriteOrFail(casebook_test::BuildPeerSample(), File("ours.bin"));
    const std::string expected = Peer("dump-sample");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Peer("dump", File("ours.bin")), expected);
}

TEST_F(NrbfMonoPeer, WeReadMonosRecordFieldForField) {
    Peer("write-sample", File("mono.bin"));
    casebook_test::ExpectPeerSample(ReadOrFail(File("mono.bin")));
}

// Mono's layout differs from ours (shared comparers, list capacity, value-type ids, references
// to later records); what we read of it must still write out as the same record.
TEST_F(NrbfMonoPeer, MonosRecordSurvivesOurReaderAndWriter) {
    Peer("write-sample", File("mono.bin"));
    const NrbfValue graph = ReadOrFail(File("mono.bin"));
    ASSERT_FALSE(graph.IsNull());
    WriteOrFail(graph, File("rewritten.bin"));
    EXPECT_EQ(Peer("dump", File("rewritten.bin")), Peer("dump-sample"));
}

TEST_F(NrbfMonoPeer, RootStringTravelsBothWays) {
    WriteOrFail(NrbfValue::String(casebook_test::kSettingsText), File("ours.st"));
    EXPECT_EQ(Peer("dump-string", File("ours.st")), PeerEscaped(casebook_test::kSettingsText));

    Peer("write-string", File("mono.st"));
    const NrbfValue text = ReadOrFail(File("mono.st"));
    ASSERT_TRUE(text.IsString()) << text.Describe();
    EXPECT_EQ(*text.AsString(), casebook_test::kSettingsText);
}

}  // namespace

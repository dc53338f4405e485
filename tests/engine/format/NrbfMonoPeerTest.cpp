// Proof against the reference: Mono's binary formatter reads what NrbfWriter writes, and
// NrbfReader reads what Mono writes. peer/NrbfPeer.cs is compiled with mcs into the build tree
// at test time. Without mcs and mono these tests fail: scripts/setup installs them.

#include "PeerSample.h"

#include "engine/format/NrbfReader.h"
#include "engine/format/NrbfWriter.h"

#include <gtest/gtest.h>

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
using engine::NrbfReader;
using engine::NrbfValue;
using engine::NrbfWriter;

struct Outcome {
    int exitCode = -1;
    std::string output;
};

std::optional<fs::path> FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string entries = path ? path : "/usr/bin:/bin";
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
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, got);
    const int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string Escaped(const std::string& utf8) {
    // The peer's quoting: ASCII as is, everything else as \uXXXX of its UTF-16 code units.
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

class NrbfMonoPeer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto mcs = FindOnPath("mcs");
        const auto mono = FindOnPath("mono");
        if (!mcs || !mono) {
            setupError_ = "mcs and mono are needed (Debian packages mono-mcs and mono-runtime; scripts/setup installs them)";
            return;
        }
        mono_ = *mono;
        // One folder per test process: ctest runs the cases of this suite in parallel.
        workDir_ = fs::path(CASEBOOK_BINARY_DIR) / "nrbf_peer" / std::to_string(::getpid());
        fs::create_directories(workDir_);
        const fs::path source = fs::path(__FILE__).parent_path() / "peer" / "NrbfPeer.cs";
        const Outcome built = RunCommand(Quote(mcs->string()) + " -nologo -out:" + Quote((workDir_ / "Casebook.exe").string()) +
                                  " " + Quote(source.string()) + " 2>&1");
        if (built.exitCode != 0) setupError_ = "mcs failed to compile " + source.string() + ":\n" + built.output;
    }

    static void TearDownTestSuite() {
        std::error_code ignored;
        if (!workDir_.empty()) fs::remove_all(workDir_, ignored);
    }

    void SetUp() override { ASSERT_TRUE(setupError_.empty()) << setupError_; }

    static fs::path File(const std::string& name) { return workDir_ / name; }

    static std::string Peer(const std::string& mode, const fs::path& file = {}) {
        std::string command = Quote(mono_.string()) + " " + Quote((workDir_ / "Casebook.exe").string()) + " " + mode;
        if (!file.empty()) command += " " + Quote(file.string());
        const Outcome outcome = RunCommand(command);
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
    EXPECT_EQ(Peer("dump-string", File("ours.st")), Escaped(casebook_test::kSettingsText));

    Peer("write-string", File("mono.st"));
    const NrbfValue text = ReadOrFail(File("mono.st"));
    ASSERT_TRUE(text.IsString()) << text.Describe();
    EXPECT_EQ(*text.AsString(), casebook_test::kSettingsText);
}

}  // namespace

/*
 * Builds the C# program that tests compare with and writes texts in the quoted form it prints.
 */
#include "tests/support/PeerProcess.h"

#include <cstdio>

namespace testsupport {

// Failures are reported through the error text and not thrown. The paths are filled in even when
// compiling fails, so callers must check that the error is empty before running anything.
MonoPeer BuildMonoPeer(const std::filesystem::path& source, const std::filesystem::path& workDir) {
    MonoPeer peer;
    const auto mcs = FindOnPath("mcs");
    const auto mono = FindOnPath("mono");
    if (!mcs || !mono) {
        peer.error = "mcs and mono are needed (Debian packages mono-mcs and mono-runtime; scripts/setup installs them)";
        return peer;
    }
    peer.mono = *mono;
    peer.program = workDir / "Casebook.exe";
    std::filesystem::create_directories(workDir);
    const CommandOutcome built = RunCommand(
        ShellQuote(mcs->string()) + " -nologo -out:" + ShellQuote(peer.program.string()) + " " + ShellQuote(source.string()),
        true);
    if (built.exitCode != 0) peer.error = "mcs failed to compile " + source.string() + ":\n" + built.output;
    return peer;
}

std::string PeerEscaped(const std::string& utf8) {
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
            // Backslash, u, four hex digits and the closing zero need seven bytes.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04x", code);
            out += hex;
        } else out += static_cast<char>(code);
    }
    return out + "\"\n";
}

}  // namespace testsupport

#pragma once
// PeerProcess: running the programs the save-format tests compare against (the C# peer under
// Mono): finding a tool on PATH, quoting for the shell, running a command and collecting its
// output, and the peer's quoting of texts.
#include <filesystem>
#include <optional>
#include <string>

namespace testsupport {

struct CommandOutcome {
    int exitCode = -1;
    std::string output;
};

std::optional<std::filesystem::path> FindOnPath(const std::string& name);
/// Single-quotes a text for /bin/sh.
std::string ShellQuote(const std::string& text);
/// Runs a shell command; its standard output (and its errors too when asked) is collected.
CommandOutcome RunCommand(const std::string& command, bool withErrors = false);
/// A C# peer program compiled for Mono: `error` says why there is none (mcs or mono missing, or
/// the source did not compile).
struct MonoPeer {
    std::filesystem::path mono;
    std::filesystem::path program;
    std::string error;
};
/// Compiles `source` with mcs into `workDir`/Casebook.exe (the assembly name the streams carry).
MonoPeer BuildMonoPeer(const std::filesystem::path& source, const std::filesystem::path& workDir);
/// The C# peer's quoting of a text: ASCII as is, everything else as \uXXXX of its UTF-16 code
/// units (the texts compared stay inside the basic plane), in double quotes and a line end.
std::string PeerEscaped(const std::string& utf8);

}  // namespace testsupport

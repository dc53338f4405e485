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
/// The C# peer's quoting of a text: ASCII as is, everything else as \uXXXX of its UTF-16 code
/// units (the texts compared stay inside the basic plane), in double quotes and a line end.
std::string PeerEscaped(const std::string& utf8);

}  // namespace testsupport

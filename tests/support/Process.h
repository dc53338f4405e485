#pragma once
// Process: the one way tests start another program: a shell command with its output collected,
// and the casebook program itself (the build's binary, or $CASEBOOK_BIN when ctest sets it).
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
/// Runs the casebook program with these (already quoted) arguments; output and errors together.
CommandOutcome RunCasebook(const std::string& arguments);

}  // namespace testsupport

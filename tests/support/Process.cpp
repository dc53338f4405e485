/*
 * Runs programs through the shell and gathers what they print and their exit code into a
 * CommandOutcome. RunCasebook quotes the program's path and leaves the rest to RunCommand.
 */
#include "tests/support/Process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace testsupport {

std::optional<std::filesystem::path> FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    const std::string entries = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= entries.size()) {
        // Without a further colon, end is the size and the loop stops after this entry: "/a:/b"
        // gives "/a", then "/b" from 3, then start is 6, past the size of 5.
        const std::size_t end = std::min(entries.find(':', start), entries.size());
        const std::filesystem::path candidate = std::filesystem::path(entries.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and opens them again.
    for (const char c : text) quoted += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

CommandOutcome RunCommand(const std::string& command, bool withErrors) {
    CommandOutcome outcome;
    FILE* pipe = ::popen((withErrors ? command + " 2>&1" : command).c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, got);
    const int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

CommandOutcome RunCasebook(const std::string& arguments) {
    const char* binary = std::getenv("CASEBOOK_BIN");
    // An empty CASEBOOK_BIN counts as unset.
    const std::string program = binary && *binary ? binary : CASEBOOK_BINARY_DIR "/casebook";
    return RunCommand(ShellQuote(program) + " " + arguments, true);
}

}  // namespace testsupport

#pragma once
// PeerProcess: the programs the save-format tests compare against (the C# peer under Mono):
// building the peer, and the peer's quoting of texts. They run through tests/support/Process.
#include <filesystem>
#include <string>

#include "tests/support/Process.h"

namespace testsupport {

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

// libFuzzer target for the text tables, read with both separators the game uses (" = " for the
// English UI table, "," for other languages). Any text must read into a table without a crash or
// a sanitizer report; and since a line ends at every line feed and carriage return, no text read
// from a table may hold either.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Localization/TextTable.h"
#include "game/Utility/DebugService.h"

// The reader reports repeated keys to the development log, which is silent in this build.
void game::DebugService::Log(const std::string&) {}

namespace {

void Require(bool promise) {
    if (!promise) __builtin_trap();
}

// Looks up the first piece of every line, as a key would be written.
void CheckLines(const game::TextTable& table, std::string_view text, std::string_view separator) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        const std::string key(line.substr(0, line.find(separator)));
        if (const std::string* value = table.Find(key)) Require(value->find_first_of("\r\n") == std::string::npos);
        start = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view separator : {std::string_view(" = "), std::string_view(",")}) {
        const game::TextTable table = game::TextTable::Read(text, separator);
        CheckLines(table, text, separator);
    }
    return 0;
}

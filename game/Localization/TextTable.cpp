/*
 * Turns the text of an asset into a key-to-text map in one pass. Read cuts the text into lines and
 * drops those IsSkipped rejects; ReadLine splits the rest and stores the value after Unquote. The
 * table owns copies of its strings, so the source text may go away after Read.
 */
#include "game/Localization/TextTable.h"

#include "game/Utility/DebugService.h"

namespace game {

namespace {

/// Characters, not bytes: a line holding one accented letter is still a one-character line.
std::size_t CharacterCount(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "é" is the bytes C3 A9
    // and counts as one.
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// The separator must not be empty, or the loop would never end; ReadLine checks that first.
std::size_t SkipSeparators(std::string_view line, std::size_t at, std::string_view separator) {
    while (line.substr(at, separator.size()) == separator) at += separator.size();
    return at;
}

}  // namespace

TextTable TextTable::Read(std::string_view text, std::string_view separator) {
    TextTable table;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        const std::string_view line = text.substr(start, stop - start);
        if (!IsSkipped(line)) table.ReadLine(line, separator);
        // Steps over one line-end character, so "\r\n" yields an extra empty line, which is
        // skipped. After the last line start passes the size and the loop ends.
        start = stop + 1;
    }
    return table;
}

const std::string* TextTable::Find(const std::string& key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
}

bool TextTable::IsSkipped(std::string_view line) {
    return line.empty() || line == "," || line.starts_with("//") || CharacterCount(line) == 1;
}

void TextTable::ReadLine(std::string_view line, std::string_view separator) {
    if (separator.empty()) return;
    const std::size_t keyStart = SkipSeparators(line, 0, separator);
    const std::size_t keyEnd = line.find(separator, keyStart);
    if (keyStart >= line.size() || keyEnd == std::string_view::npos) return;
    // With separator ",", the line ",,a,,b,c" has keyStart 2, keyEnd 3 and valueStart 5, giving
    // key "a" and value "b,c"; later separators stay in the value.
    const std::size_t valueStart = SkipSeparators(line, keyEnd + separator.size(), separator);
    if (valueStart >= line.size()) return;

    std::string key(line.substr(keyStart, keyEnd - keyStart));
    if (texts_.contains(key)) {
        DebugService::Log(key + " has already been added to UI translation list!");
        return;
    }
    texts_.emplace(std::move(key), Unquote(line.substr(valueStart)));
}

std::string TextTable::Unquote(std::string_view value) {
    if (!value.starts_with('"')) return std::string(value);
    if (value.size() < 2) return {};
    const std::string_view inner = value.substr(1, value.size() - 2);
    std::string unquoted;
    unquoted.reserve(inner.size());
    for (std::size_t i = 0; i < inner.size(); ++i) {
        unquoted += inner[i];
        // Skips the second quote of a pair, so an inner text of say ""hi"" becomes say "hi".
        if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
    }
    return unquoted;
}

}  // namespace game

/*
 * Lists, finds and reads the files of a language pack and splits their text into lines, fields and
 * numbers. Find and Files share one sorted listing and one filter, so they agree on order and on
 * what counts as a file. File system errors are taken as error codes and end as a shorter listing
 * or no result.
 */
#include "game/Utility/LanguagePackFolder.h"

#include <algorithm>
#include <charconv>

#include "engine/data/TextFile.h"

namespace game {

namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A folder that cannot be opened gives an empty list; an error on the way ends the listing with
// the entries read so far.
std::vector<std::filesystem::directory_entry> SortedEntries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::directory_entry> entries;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error))
        entries.push_back(*it);
    // Directory iteration has no defined order, so sorting is what makes the first match in Find
    // the same on each system.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

bool IsKind(const std::filesystem::directory_entry& entry, LanguagePackFolder::Kind kind) {
    std::error_code error;
    // A link could lead out of the pack's folder; only what the folder itself holds is read.
    if (entry.is_symlink(error)) return false;
    return kind == LanguagePackFolder::Kind::File ? entry.is_regular_file(error) : entry.is_directory(error);
}

}  // namespace

std::optional<std::filesystem::path> LanguagePackFolder::Find(const std::filesystem::path& folder, std::string_view part,
                                                              Kind kind) {
    // The match is case-sensitive and may sit anywhere in the name, extension included: "UI" finds
    // "German_UI.csv" but not "ui.csv".
    for (const auto& entry : SortedEntries(folder))
        if (IsKind(entry, kind) && entry.path().filename().string().find(part) != std::string::npos) return entry.path();
    return std::nullopt;
}

std::vector<std::filesystem::path> LanguagePackFolder::Files(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : SortedEntries(folder))
        if (IsKind(entry, Kind::File)) files.push_back(entry.path());
    return files;
}

std::optional<std::string> LanguagePackFolder::ReadText(const std::filesystem::path& file) {
    std::optional<std::string> text = engine::TextFile::Read(file);
    if (!text) return std::nullopt;
    // Without this, the mark would become part of the first line's first field.
    return engine::TextFile::StripByteOrderMark(std::move(*text));
}

std::vector<std::string> LanguagePackFolder::Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        // Steps over "\r\n" as one line end, so "a\r\nb" gives two lines; "a\n\nb" gives three,
        // the middle one empty.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::vector<std::string> LanguagePackFolder::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is a part even when empty: "a,b," gives "a", "b" and "",
    // and empty text gives one empty part.
    parts.emplace_back(text.substr(start));
    return parts;
}

std::optional<int> LanguagePackFolder::ParseInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars does not accept a leading plus sign, so it is taken off here.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: " 12 " gives 12, while "12a", blank text and values
    // too large for an int give none.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> LanguagePackFolder::ParseFloat(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace game

#pragma once
// TextTable: one text table read from a text asset, key -> text.
//
// Lines end at every line feed and carriage return. Empty lines, a line that is exactly ",",
// comments (lines starting "//") and one-character lines are skipped. A line splits at the
// separator (" = " for the English UI table, "," for other languages) into a key, the first
// non-empty piece, and a value, the rest after the separators that end the key; a line without
// a value is skipped. A value that starts with a double quote loses its first and last character
// and its doubled quotes become single. The first line of a key wins; later ones are reported
// to the development log.
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

class TextTable {
public:
    static TextTable Read(std::string_view text, std::string_view separator);

    /// The text of the key, or none.
    const std::string* Find(const std::string& key) const;
    std::size_t size() const { return texts_.size(); }

private:
    void ReadLine(std::string_view line, std::string_view separator);
    static bool IsSkipped(std::string_view line);
    static std::string Unquote(std::string_view value);

    std::unordered_map<std::string, std::string> texts_;
};

}  // namespace game

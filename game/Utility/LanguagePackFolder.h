#pragma once
// LanguagePackFolder: reading helpers for a language-pack folder: the sorted listing, finding
// an entry by a part of its name, UTF-8 lines, and the number formats the pack's files use.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LanguagePackFolder {
public:
    enum class Kind { File, Folder };

    /// The first entry of that kind in the sorted listing whose name contains `part`.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& folder, std::string_view part, Kind kind);
    /// Every file of the folder, in sorted order.
    static std::vector<std::filesystem::path> Files(const std::filesystem::path& folder);
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    /// Lines ending at "\r\n", "\n" or "\r"; a line end at the very end gives no empty last line.
    static std::vector<std::string> Lines(std::string_view text);
    static std::vector<std::string> Split(std::string_view text, char separator);
    /// A whole number, blanks around it allowed; none otherwise.
    static std::optional<int> ParseInt(std::string_view text);
    /// A decimal number with a "." as its point, blanks around it allowed; none otherwise.
    static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace game

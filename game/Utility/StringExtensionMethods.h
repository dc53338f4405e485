#pragma once
#include <string>
#include <string_view>

namespace game {

class StringExtensionMethods {
public:
    /// Replaces the first occurrence of `search` only; the text comes back unchanged without one.
    static std::string ReplaceFirst(const std::string& text, std::string_view search, std::string_view replace);
    /// ASCII lower case: character ids and conversation names compare ignoring case.
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
};

}  // namespace game

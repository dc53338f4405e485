/*
 * Small text helpers that work on a copy and leave their input untouched.
 */
#include "game/Utility/StringExtensionMethods.h"

#include <cctype>

namespace game {

std::string StringExtensionMethods::ReplaceFirst(const std::string& text, std::string_view search,
                                                 std::string_view replace) {
    // An empty search would match at position 0 and insert the replacement there, so it counts as
    // not found. Replacing "-" by "+" in "a-b-c" gives "a+b-c".
    const std::size_t at = search.empty() ? std::string::npos : text.find(search);
    if (at == std::string::npos) return text;
    std::string result = text.substr(0, at);
    result += replace;
    result += text.substr(at + search.size());
    return result;
}

std::string StringExtensionMethods::ToLower(std::string_view text) {
    std::string result(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::string StringExtensionMethods::ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace game

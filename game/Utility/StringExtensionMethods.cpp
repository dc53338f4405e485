#include "game/Utility/StringExtensionMethods.h"

namespace game {

std::string StringExtensionMethods::ReplaceFirst(const std::string& text, std::string_view search,
                                                 std::string_view replace) {
    const std::size_t at = search.empty() ? std::string::npos : text.find(search);
    if (at == std::string::npos) return text;
    std::string result = text.substr(0, at);
    result += replace;
    result += text.substr(at + search.size());
    return result;
}

}  // namespace game

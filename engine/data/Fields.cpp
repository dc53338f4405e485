/*
 * Turns an authored colour, either hex text or an array of three or four numbers, into a Color.
 * Both forms are checked in full before out is written, so a failed read leaves it as it was and
 * sets why. A colour without alpha gets 1.
 */
#include "engine/data/Fields.h"

#include <cstdlib>

namespace engine::detail {
namespace {

bool ParseHexColor(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    // The digits were checked above. "#FF8000" gives r = 255/255 = 1, g = 128/255, about 0.5, and
    // b = 0.
    auto channel = [&](std::size_t at) {
        return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    out.r = channel(1);
    out.g = channel(3);
    out.b = channel(5);
    out.a = text.size() == 9 ? channel(7) : 1.0f;
    return true;
}

}  // namespace

bool ReadColor(Color& out, const Json& json, std::string& why) {
    if (json.is_string()) {
        if (ParseHexColor(json.get<std::string>(), out)) return true;
        why = "expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\"";
        return false;
    }
    if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
        // Array channels are taken as written, neither divided by 255 nor clamped.
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (!json[i].is_number()) {
                why = "expected colour channels as numbers";
                return false;
            }
            channels[i] = json[i].get<float>();
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    why = "expected a colour";
    return false;
}

}  // namespace engine::detail

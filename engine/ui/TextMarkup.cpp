/*
 * Reads label text once from left to right and stores one styled character for each glyph, sprite
 * or line break. For text between '<' and '>', the parser either applies the tag to a shared
 * running state or refuses it, and refused text falls through to the plain character path.
 * Emitting a character copies the current style onto it, so tags left open at the end need no
 * closing. Sprite, link and font names go to side lists, and characters hold indices into them.
 */
#include "engine/ui/TextMarkup.h"

#include <array>
#include <charconv>
#include <cctype>

namespace engine {
namespace {

// A size as a factor on the base size plus pixels, so nested tags combine before the base is
// known. A +4 tag inside a 50% tag gives {0.5, 4}, or 22 at a base of 36.
struct SizeState {
    float scale = 1.0f;
    float offset = 0.0f;
};

struct State {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    // The first entry is never popped, so back() is valid for every character and a relative size
    // has a size around it.
    std::vector<SizeState> sizes{SizeState{}};
    // A single value, not a stack: links do not nest, and a closing tag leaves no link.
    int link = -1;
    std::vector<int> fonts;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
    return s;
}

bool StartsWithName(std::string_view tag, std::string_view name) {
    if (tag.size() < name.size() || tag.substr(0, name.size()) != name) return false;
    if (tag.size() == name.size()) return true;
    // The name must end here: "s" matches "s" and "s=1" but not "sprite" or "size".
    const char next = tag[name.size()];
    return next == '=' || next == ' ';
}

bool ParseFloat(std::string_view s, float& out) {
    s = Trim(s);
    // from_chars accepts a minus sign but no plus sign.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), out);
    return result.ec == std::errc() && result.ptr == s.data() + s.size();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseSize(std::string_view value, const SizeState& around, SizeState& out) {
    value = Trim(value);
    if (value.empty()) return false;
    const bool relative = value.front() == '+' || value.front() == '-';
    bool percent = false;
    if (value.back() == '%') {
        percent = true;
        value.remove_suffix(1);
    } else if (value.size() > 2 && value.substr(value.size() - 2) == "px") {
        value.remove_suffix(2);
    }
    float number = 0.0f;
    if (!ParseFloat(value, number)) return false;
    // A percentage scales both parts: inside {1, 4}, 50% gives {0.5, 2}, which at a base of 36 is
    // 20, half of 40. A plain number sets the factor to 0, so the label's size no longer affects
    // it.
    if (percent) out = {around.scale * number / 100.0f, around.offset * number / 100.0f};
    else if (relative) out = {around.scale, around.offset + number};
    else out = {0.0f, number};
    return true;
}

/// The value after "name=" (quotes removed) of an attribute in a tag body, or empty.
std::string_view Attribute(std::string_view body, std::string_view name) {
    // The name may also occur inside another word or value, so the search goes on until it stands
    // at the start or after a space and is followed by '='. For the body sprite name="coin"
    // index=3, "index" yields "3"; an opening quote without its partner yields empty.
    for (std::size_t at = body.find(name); at != std::string_view::npos; at = body.find(name, at + 1)) {
        const bool startsWord = at == 0 || body[at - 1] == ' ';
        const std::size_t equals = at + name.size();
        if (!startsWord || equals >= body.size() || body[equals] != '=') continue;
        std::size_t end = equals + 1;
        if (end < body.size() && body[end] == '"') {
            const std::size_t close = body.find('"', end + 1);
            return close == std::string_view::npos ? std::string_view{} : body.substr(end + 1, close - end - 1);
        }
        const std::size_t space = body.find(' ', end);
        return body.substr(end, space == std::string_view::npos ? std::string_view::npos : space - end);
    }
    return {};
}

bool IsTolerated(std::string_view tag) {
    static constexpr std::array<std::string_view, 11> kNames{"font", "nobr", "mark", "alpha", "align", "cspace",
                                                             "voffset", "line-height", "style", "u", "s"};
    // Closing forms are matched as well; true makes Parse swallow the tag without changing any
    // style.
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    for (std::string_view name : kNames)
        if (StartsWithName(tag, name)) return true;
    return false;
}

class Parser {
public:
    Parser(ParsedText& out, State& state) : out_(out), state_(state) {}

    void Emit(MarkupChar::Kind kind, char32_t code, int sprite = -1) {
        MarkupChar c;
        c.kind = kind;
        c.code = code;
        c.sprite = sprite;
        c.link = state_.link;
        c.font = state_.fonts.empty() ? -1 : state_.fonts.back();
        c.bold = state_.bold > 0;
        c.italic = state_.italic > 0;
        c.hasColor = !state_.colors.empty();
        if (c.hasColor) c.color = state_.colors.back();
        c.sizeScale = state_.sizes.back().scale;
        c.sizeOffset = state_.sizes.back().offset;
        out_.chars.push_back(c);
    }

    /// Applies a tag body (between '<' and '>'); false when it is not a tag we know.
    bool Apply(std::string_view tag) {
        // Bold and italic are counted so that an inner closing tag leaves the outer one in force.
        if (tag == "b") return ++state_.bold, true;
        // The floor of 0 keeps a stray closing tag from cancelling a later opening one.
        if (tag == "/b") return state_.bold = std::max(0, state_.bold - 1), true;
        if (tag == "i") return ++state_.italic, true;
        if (tag == "/i") return state_.italic = std::max(0, state_.italic - 1), true;
        if (tag == "br" || tag == "br/" || tag == "br /") return Emit(MarkupChar::Kind::LineBreak, U'\n'), true;
        if (tag == "/color") {
            if (!state_.colors.empty()) state_.colors.pop_back();
            return true;
        }
        if (tag == "/size") {
            if (state_.sizes.size() > 1) state_.sizes.pop_back();
            return true;
        }
        if (tag == "/link") return state_.link = -1, true;
        if (tag == "/font") {
            if (!state_.fonts.empty()) state_.fonts.pop_back();
            return true;
        }
        if (tag.starts_with("font=")) return OpenFont(Trim(Unquote(Trim(tag.substr(5)))));
        if (tag.starts_with("color=")) return OpenColor(tag.substr(6));
        if (tag.starts_with("size=")) return OpenSize(tag.substr(5));
        if (tag.starts_with("link=")) return OpenLink(Unquote(tag.substr(5)));
        if (StartsWithName(tag, "sprite")) return AddSprite(tag);
        return IsTolerated(tag);
    }

private:
    bool OpenColor(std::string_view value) {
        Color color;
        // A value that does not parse pushes nothing and makes Apply return false, so the tag
        // shows as text.
        if (!TextMarkup::ParseColor(Unquote(value), color)) return false;
        state_.colors.push_back(color);
        return true;
    }
    bool OpenSize(std::string_view value) {
        SizeState size;
        if (!ParseSize(Unquote(value), state_.sizes.back(), size)) return false;
        state_.sizes.push_back(size);
        return true;
    }
    bool OpenFont(std::string_view name) {
        if (name.empty()) return false;
        // The index is taken before the name is added, so it points to the new entry. A name used
        // twice gets two entries, and the fonts list in the layout settings must follow this
        // order.
        state_.fonts.push_back(static_cast<int>(out_.fontNames.size()));
        out_.fontNames.emplace_back(name);
        return true;
    }
    bool OpenLink(std::string_view id) {
        state_.link = static_cast<int>(out_.linkIds.size());
        out_.linkIds.emplace_back(id);
        return true;
    }
    // The name comes from the tag's own value or else from its name attribute, and an index is
    // then joined on. "coin" with index 3 becomes "coin_3", "coin" with 0 stays "coin", no name
    // with 3 becomes "sprite_3", and a bare sprite tag becomes "sprite_0".
    bool AddSprite(std::string_view tag) {
        std::string_view name;
        std::string_view rest = tag.substr(6);
        if (!rest.empty() && rest.front() == '=') {
            rest.remove_prefix(1);
            if (!rest.empty() && rest.front() == '"') {
                const std::size_t close = rest.find('"', 1);
                if (close == std::string_view::npos) return false;
                name = rest.substr(1, close - 1);
            } else {
                name = rest.substr(0, rest.find(' '));
            }
        }
        if (name.empty()) name = Attribute(tag, "name");
        int index = 0;
        if (const std::string_view indexText = Attribute(tag, "index"); !indexText.empty()) {
            const auto result = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
            if (result.ec != std::errc() || index < 0) return false;
        }
        std::string spriteName(name);
        if (index > 0 || spriteName.empty()) spriteName += (spriteName.empty() ? "sprite_" : "_") + std::to_string(index);
        out_.spriteNames.push_back(std::move(spriteName));
        // The sprite travels as one character, so it takes part in line breaking and links like a
        // glyph; U+FFFC is Unicode's object replacement character.
        Emit(MarkupChar::Kind::Sprite, U'\uFFFC', static_cast<int>(out_.spriteNames.size()) - 1);
        return true;
    }

    ParsedText& out_;
    State& state_;
};

}  // namespace

// i must be below the text's length. Every path moves it forward by at least one byte, and Parse
// needs that for its loop to end.
char32_t TextMarkup::DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) return ++i, lead;
    if ((lead & 0xE0) == 0xC0) extra = 1, code = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) extra = 2, code = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) extra = 3, code = lead & 0x07;
    else return ++i, U'\uFFFD';
    if (i + static_cast<std::size_t>(extra) >= text.size()) return i = text.size(), U'\uFFFD';
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        // Stops at the byte that does not continue the sequence and leaves it for the next call:
        // C3 41 gives U+FFFD and then 'A'.
        if ((next & 0xC0) != 0x80) return i += static_cast<std::size_t>(k), U'\uFFFD';
        // E2 82 AC starts with 2, becomes 130 and then 8364, which is U+20AC.
        code = (code << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return code;
}

bool TextMarkup::ParseColor(std::string_view value, Color& out) {
    value = Trim(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        std::array<int, 8> d{};
        for (std::size_t k = 0; k < hex.size() && k < d.size(); ++k)
            if ((d[k] = HexDigit(hex[k])) < 0) return false;
        const auto pair = [&](int a, int b) { return static_cast<float>(d[static_cast<std::size_t>(a)] * 16 + d[static_cast<std::size_t>(b)]) / 255.0f; };
        // Multiplying by 17 repeats the digit: 8 becomes 136, the same as 88 in the long form, and
        // F becomes 255.
        const auto single = [&](int a) { return static_cast<float>(d[static_cast<std::size_t>(a)] * 17) / 255.0f; };
        switch (hex.size()) {
            case 3: out = {single(0), single(1), single(2), 1.0f}; return true;
            case 4: out = {single(0), single(1), single(2), single(3)}; return true;
            case 6: out = {pair(0, 1), pair(2, 3), pair(4, 5), 1.0f}; return true;
            case 8: out = {pair(0, 1), pair(2, 3), pair(4, 5), pair(6, 7)}; return true;
            default: return false;
        }
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr std::array<Named, 10> kNames{{{"white", {1, 1, 1, 1}},
                                                   {"black", {0, 0, 0, 1}},
                                                   {"red", {1, 0, 0, 1}},
                                                   {"green", {0, 1, 0, 1}},
                                                   {"blue", {0, 0, 1, 1}},
                                                   {"yellow", {1, 1, 0, 1}},
                                                   {"orange", {1, 0.5f, 0, 1}},
                                                   {"purple", {0.63f, 0.13f, 0.94f, 1}},
                                                   {"grey", {0.5f, 0.5f, 0.5f, 1}},
                                                   {"lightblue", {0.68f, 0.85f, 0.9f, 1}}}};
    for (const Named& named : kNames)
        if (named.name == value) return out = named.color, true;
    return false;
}

ParsedText TextMarkup::Parse(std::string_view text, bool richText) {
    ParsedText out;
    // A character uses up at least one byte, so this is enough and the vector does not grow later.
    out.chars.reserve(text.size());
    State state;
    Parser parser(out, state);
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (richText && c == '<') {
            const std::size_t close = text.find('>', i + 1);
            // A second '<' before the '>' means the first was plain text: in "a < b" followed by a
            // bold tag, the first '<' is shown and the tag still works.
            const std::size_t reopen = text.find('<', i + 1);
            if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close) &&
                parser.Apply(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // Dropped so that "\r\n" makes one line break.
        if (c == '\r') {
            ++i;
            continue;
        }
        if (c == '\n') {
            parser.Emit(MarkupChar::Kind::LineBreak, U'\n');
            ++i;
            continue;
        }
        const char32_t code = DecodeUtf8(text, i);
        // A tab becomes a space here, which lets the layout wrap at it and leave it undrawn.
        parser.Emit(MarkupChar::Kind::Glyph, code == U'\t' ? U' ' : code);
    }
    return out;
}

}  // namespace engine

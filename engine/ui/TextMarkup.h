#pragma once
// TextMarkup: reads the rich-text markup of labels into characters with their styles.
//
// Tags: <b> <i> <u> <s> and their closings; <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name> and
// </color>; <size=N> (pixels), <size=N%> (of the size around it), <size=+N> / <size=-N>, and
// </size>; <br> (a line break, like "\n"); <link=id> or <link="id"> ... </link> (a region the
// game finds again after layout; a new <link> closes an open one); <sprite="name" index=N>,
// <sprite=name>, <sprite name="name"> (an inline sprite; index N > 0 names "name_N");
// <font="name"> or <font=name> ... </font> (the characters in between drawn with that font, by
// the font library's name; the label's own font gives the line heights).
// Tolerated and ignored: <nobr>, <mark=...>, <alpha=...>, <align=...>,
// <cspace=...>, <voffset=...>, <line-height=...>, <style=...> and their closings.
// Anything else between '<' and '>' is not a tag and shows as text. Bad UTF-8 becomes U+FFFD.
// With richText false every character shows as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct MarkupChar {
    enum class Kind : unsigned char { Glyph, Sprite, LineBreak };
    Kind kind = Kind::Glyph;
    char32_t code = 0;
    int sprite = -1;  // index into ParsedText::spriteNames
    int link = -1;    // index into ParsedText::linkIds
    int font = -1;    // index into ParsedText::fontNames; -1: the label's own font
    bool bold = false;
    bool italic = false;
    bool hasColor = false;
    Color color = Color::White();
    // The size is base x sizeScale + sizeOffset, where base is the label's size.
    float sizeScale = 1.0f;
    float sizeOffset = 0.0f;
};

struct ParsedText {
    std::vector<MarkupChar> chars;
    std::vector<std::string> spriteNames;
    std::vector<std::string> linkIds;
    std::vector<std::string> fontNames;
};

class TextMarkup {
public:
    static ParsedText Parse(std::string_view text, bool richText = true);
    /// "#RRGGBB"-style or a colour name; false when it is neither.
    static bool ParseColor(std::string_view value, Color& out);
    /// Decodes one UTF-8 character at `i`, moving `i` past it.
    static char32_t DecodeUtf8(std::string_view text, std::size_t& i);
};

}  // namespace engine

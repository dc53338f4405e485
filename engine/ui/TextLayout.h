#pragma once
// TextLayout: places parsed rich text in a rectangle with real font metrics.
//
// Sizes are pixels per em. A character's cell runs from its pen position to the pen plus its
// advance, and from the baseline plus the font's descent to the baseline plus its ascent, at the
// character's size; an inline sprite is a box one em high and as wide as the sprite's aspect
// asks, standing on the descent line. Lines wrap at spaces when wrapping is on (a word longer
// than the line is split where it overflows); "\n" and <br> always break. Each line's height
// follows its largest character; lineSpacing adds (in hundredths of an em of the base size) to
// the distance between baselines. Alignment places the lines in the area horizontally and the
// block vertically; text taller than the area overflows it as aligned. Coordinates are those of
// the area (y up).
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextMarkup.h"

namespace engine {

class Font;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

template <>
struct EnumNames<TextAlignment> {
    static constexpr std::array<std::pair<std::string_view, TextAlignment>, 9> names{
        {{"TopLeft", TextAlignment::TopLeft},
         {"Top", TextAlignment::Top},
         {"TopRight", TextAlignment::TopRight},
         {"Left", TextAlignment::Left},
         {"Center", TextAlignment::Center},
         {"Right", TextAlignment::Right},
         {"BottomLeft", TextAlignment::BottomLeft},
         {"Bottom", TextAlignment::Bottom},
         {"BottomRight", TextAlignment::BottomRight}}};
};

struct CharacterInfo {
    char32_t code = 0;
    bool isSprite = false;
    int spriteIndex = -1;
    bool isVisible = false;  // drawn: not a space or a line break
    int lineNumber = 0;
    int link = -1;
    const Font* font = nullptr;  // a font tag's font; none: the label's own
    float pointSize = 0.0f;
    bool bold = false;
    bool italic = false;
    bool hasColor = false;
    Color color = Color::White();
    glm::vec2 origin{0.0f};  // the pen on the baseline
    float advance = 0.0f;
    glm::vec2 bottomLeft{0.0f};
    glm::vec2 topRight{0.0f};
    glm::vec2 topLeft() const { return {bottomLeft.x, topRight.y}; }
    glm::vec2 bottomRight() const { return {topRight.x, bottomLeft.y}; }
};

struct LineInfo {
    int firstCharacter = 0;
    int characterCount = 0;
    float width = 0.0f;  // without trailing spaces
    float ascent = 0.0f;
    float descent = 0.0f;
    float baseline = 0.0f;
};

struct LinkInfo {
    std::string id;
    int firstCharacterIndex = 0;
    int characterCount = 0;
};

struct TextLayoutSettings {
    const Font* font = nullptr;
    float fontSize = 36.0f;
    Rect area;
    bool wordWrap = true;
    TextAlignment alignment = TextAlignment::TopLeft;
    float lineSpacing = 0.0f;
    /// Width / height of each sprite named by the parsed text (1 when missing).
    std::vector<float> spriteAspects;
    /// The font of each name the parsed text's font tags give (the label's font when missing).
    std::vector<const Font*> fonts;
};

struct TextLayoutResult {
    std::vector<CharacterInfo> characters;
    std::vector<LineInfo> lines;
    std::vector<LinkInfo> links;
    Rect bounds;            // of the visible characters' cells
    float width = 0.0f;     // the widest line
    float height = 0.0f;    // top of the first line to the bottom of the last
    bool overflowed = false;  // a word wider than the area, or lines below its bottom
};

class TextLayout {
public:
    static TextLayoutResult LayOut(const ParsedText& text, const TextLayoutSettings& settings);
    /// The largest size in [minSize, maxSize] at which the text fits the area (minSize if none).
    static float FitSize(const ParsedText& text, TextLayoutSettings settings, float minSize, float maxSize);
};

}  // namespace engine

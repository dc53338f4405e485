/*
 * Turns parsed markup characters into pixel cells, lines and link ranges. Characters are measured
 * first, their advances decide where lines break, lines take their extent from their characters,
 * and the lines are stacked from 0 downwards before the block is moved into the area. That order
 * matters because vertical alignment needs the finished height. Nothing is kept between calls, so
 * the size search simply lays the text out again for each size it tries.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr float kFallbackAscent = 0.9f;
constexpr float kFallbackDescent = -0.25f;
constexpr float kFallbackLineSkip = 1.2f;

struct Metrics {
    float ascent, descent, lineSkip;
};

// Only the label's font is asked, so a character under a font tag takes its advance from its own
// font but its cell height from these values.
Metrics FontMetrics(const Font* font) {
    if (!font) return {kFallbackAscent, kFallbackDescent, kFallbackLineSkip};
    return {font->ascent(), font->descent(), font->lineSkip()};
}

bool IsSpace(const MarkupChar& c) { return c.kind == MarkupChar::Kind::Glyph && (c.code == U' ' || c.code == U'\u00A0'); }

// With a base of 36, an offset of -10 gives 26; an offset of -50 would give -14 and is held at 0.
float SizeOf(const MarkupChar& c, float base) { return std::max(0.0f, base * c.sizeScale + c.sizeOffset); }

/// The font a character is drawn with: its font tag's, else the label's.
const Font* FontOf(const MarkupChar& c, const TextLayoutSettings& s) {
    const auto index = static_cast<std::size_t>(c.font);
    return c.font >= 0 && index < s.fonts.size() && s.fonts[index] ? s.fonts[index] : s.font;
}

float AdvanceOf(const MarkupChar& c, float size, const TextLayoutSettings& s) {
    switch (c.kind) {
        case MarkupChar::Kind::LineBreak: return 0.0f;
        case MarkupChar::Kind::Sprite: {
            const auto index = static_cast<std::size_t>(c.sprite);
            const float aspect = index < s.spriteAspects.size() ? s.spriteAspects[index] : 1.0f;
            return size * aspect;
        }
        case MarkupChar::Kind::Glyph: {
            const Font* font = FontOf(c, s);
            return font ? font->Advance(c.code, c.bold) * size : 0.55f * size;
        }
    }
    return 0.0f;
}

struct Span {
    int first;
    int count;
};

/// Greedy line breaking; also reports a word that had to be split.
std::vector<Span> BreakLines(const ParsedText& text, const std::vector<float>& advances, float width, bool wrap,
                             bool& split) {
    // With advances of 10 and a width of 50, "ab cdef" overflows at e: the span {0, 3} ends with
    // the space, c and d are carried over as x = 20, and {3, 4} is the last line. The spans are
    // contiguous and cover each character once, so PlaceBlock fills its whole array.
    std::vector<Span> lines;
    const int n = static_cast<int>(text.chars.size());
    int start = 0, lastSpace = -1;
    float x = 0.0f;
    for (int i = 0; i < n; ++i) {
        const MarkupChar& c = text.chars[static_cast<std::size_t>(i)];
        if (c.kind == MarkupChar::Kind::LineBreak) {
            lines.push_back({start, i - start + 1});
            start = i + 1, lastSpace = -1, x = 0.0f;
            continue;
        }
        const float advance = advances[static_cast<std::size_t>(i)];
        // A space does not start a new line, so spaces may hang past the edge, and MeasureLine
        // leaves them out of the width. The test i > start keeps a first character that is too
        // wide from producing an empty line.
        if (wrap && !IsSpace(c) && x + advance > width + 1e-3f && i > start) {
            if (lastSpace >= start) {
                lines.push_back({start, lastSpace - start + 1});
                start = lastSpace + 1;
            } else {
                // No space to go back to: the word is cut before this character, so "abcdefg" at
                // width 50 with advances of 10 becomes {0, 5} and {5, 2}.
                split = true;
                lines.push_back({start, i - start});
                start = i;
            }
            lastSpace = -1;
            x = 0.0f;
            for (int k = start; k < i; ++k) x += advances[static_cast<std::size_t>(k)];
        }
        if (IsSpace(c)) lastSpace = i;
        x += advance;
        if (wrap && i == start && advance > width + 1e-3f) split = true;
    }
    // Text ending in a line break gets a last, empty span: "a\n" gives {0, 2} and {2, 0}. Empty
    // text gives no lines.
    if (n > 0) lines.push_back({start, n - start});
    return lines;
}

// The share of the free width that goes left of the line. A line wider than the area has negative
// free width and sticks out on the right for 0, on both sides for 0.5 and on the left for 1.
float AlignX(TextAlignment a) {
    switch (a) {
        case TextAlignment::Top: case TextAlignment::Center: case TextAlignment::Bottom: return 0.5f;
        case TextAlignment::TopRight: case TextAlignment::Right: case TextAlignment::BottomRight: return 1.0f;
        default: return 0.0f;
    }
}

float AlignY(TextAlignment a) {
    switch (a) {
        case TextAlignment::Left: case TextAlignment::Center: case TextAlignment::Right: return 0.5f;
        case TextAlignment::BottomLeft: case TextAlignment::Bottom: case TextAlignment::BottomRight: return 1.0f;
        default: return 0.0f;
    }
}

/// Each character's size and advance, in pixels.
struct Measured {
    std::vector<float> sizes;
    std::vector<float> advances;
};

Measured MeasureCharacters(const ParsedText& text, const TextLayoutSettings& s) {
    const std::size_t n = text.chars.size();
    Measured m{std::vector<float>(n), std::vector<float>(n)};
    for (std::size_t i = 0; i < n; ++i) {
        m.sizes[i] = SizeOf(text.chars[i], s.fontSize);
        m.advances[i] = AdvanceOf(text.chars[i], m.sizes[i], s);
    }
    return m;
}

/// A line's height follows its largest character; its width ends at its last non-space.
LineInfo MeasureLine(const ParsedText& text, const Measured& m, const Span& span, const Metrics& metrics,
                     float fontSize) {
    LineInfo line;
    line.firstCharacter = span.first;
    line.characterCount = span.count;
    float pen = 0.0f;
    bool any = false;
    for (int k = span.first; k < span.first + span.count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const MarkupChar& c = text.chars[i];
        if (c.kind == MarkupChar::Kind::LineBreak) continue;
        const float top = c.kind == MarkupChar::Kind::Sprite ? (metrics.descent + 1.0f) * m.sizes[i] : metrics.ascent * m.sizes[i];
        line.ascent = std::max(line.ascent, std::max(top, metrics.ascent * m.sizes[i]));
        line.descent = std::min(line.descent, metrics.descent * m.sizes[i]);
        pen += m.advances[i];
        if (!IsSpace(c)) line.width = pen;
        any = true;
    }
    // An empty line, or one holding just its break, takes the base size so that it still has
    // height.
    if (!any) line.ascent = metrics.ascent * fontSize, line.descent = metrics.descent * fontSize;
    return line;
}

/// Baselines from the top of the block (0) down, and the block's height.
void StackLines(TextLayoutResult& result, const Metrics& metrics, const TextLayoutSettings& s) {
    // The gap is what the line skip leaves beyond the cell height. With the fallback metrics at 36
    // px it is 0.05 em = 1.8, and a lineSpacing of 10 adds 3.6.
    const float gap = (metrics.lineSkip - (metrics.ascent - metrics.descent)) * s.fontSize + s.lineSpacing * 0.01f * s.fontSize;
    float baseline = 0.0f;
    for (std::size_t l = 0; l < result.lines.size(); ++l) {
        LineInfo& line = result.lines[l];
        // Descent is negative, so adding it moves down. Two such lines of 36 px without extra
        // spacing have baselines at -32.4 and -75.6, and the height is 84.6.
        baseline = l == 0 ? -line.ascent : baseline + result.lines[l - 1].descent - gap - line.ascent;
        line.baseline = baseline;
    }
    result.height = result.lines.empty() ? 0.0f : -(result.lines.back().baseline + result.lines.back().descent);
}

CharacterInfo PlaceCharacter(const MarkupChar& c, float size, float advance, int lineNumber, glm::vec2 origin,
                             const Metrics& metrics) {
    CharacterInfo info;
    info.code = c.code;
    info.isSprite = c.kind == MarkupChar::Kind::Sprite;
    info.spriteIndex = c.sprite;
    info.isVisible = c.kind != MarkupChar::Kind::LineBreak && !IsSpace(c);
    info.lineNumber = lineNumber;
    info.link = c.link;
    info.pointSize = size;
    info.bold = c.bold;
    info.italic = c.italic;
    info.hasColor = c.hasColor;
    info.color = c.color;
    info.origin = origin;
    info.advance = advance;
    info.bottomLeft = {origin.x, origin.y + metrics.descent * size};
    const float height = info.isSprite ? size : (metrics.ascent - metrics.descent) * size;
    info.topRight = {origin.x + advance, info.bottomLeft.y + height};
    return info;
}

/// Aligns the block and its lines in the area and places every character; the bounds are those
/// of the visible characters (a point where the text would be when none is visible).
void PlaceBlock(const ParsedText& text, const Measured& m, const Metrics& metrics, const TextLayoutSettings& s,
                TextLayoutResult& result) {
    // y grows upwards, so free height is taken off the top edge: a block of 60 centred in an area
    // of 100 starts 20 below it. A block that is too tall starts above the edge unless aligned to
    // the top.
    const float top = s.area.yMax() - (s.area.height - result.height) * AlignY(s.alignment);
    if (result.height > s.area.height + 1e-3f) result.overflowed = true;
    result.characters.resize(text.chars.size());
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (std::size_t l = 0; l < result.lines.size(); ++l) {
        LineInfo& line = result.lines[l];
        line.baseline += top;
        float pen = s.area.x + (s.area.width - line.width) * AlignX(s.alignment);
        for (int k = line.firstCharacter; k < line.firstCharacter + line.characterCount; ++k) {
            const auto i = static_cast<std::size_t>(k);
            CharacterInfo& info = result.characters[i] =
                PlaceCharacter(text.chars[i], m.sizes[i], m.advances[i], static_cast<int>(l), {pen, line.baseline}, metrics);
            if (text.chars[i].font >= 0) info.font = FontOf(text.chars[i], s);
            if (info.isVisible) lo = glm::min(lo, info.bottomLeft), hi = glm::max(hi, info.topRight);
            pen += m.advances[i];
        }
    }
    if (lo.x <= hi.x) result.bounds = Rect::FromMinMax(lo, hi);
    else result.bounds = {s.area.x + s.area.width * AlignX(s.alignment), top - result.height * 0.5f, 0.0f, 0.0f};
}

std::vector<LinkInfo> CollectLinks(const ParsedText& text) {
    std::vector<LinkInfo> links;
    for (std::size_t id = 0; id < text.linkIds.size(); ++id) {
        // A link whose tags enclose nothing is still listed, with first index 0 and count 0. Since
        // each opening tag gets its own entry, the characters of a link are consecutive, and the
        // first index and the count describe them, line breaks included.
        LinkInfo link{text.linkIds[id], -1, 0};
        for (std::size_t i = 0; i < text.chars.size(); ++i) {
            if (text.chars[i].link != static_cast<int>(id)) continue;
            if (link.firstCharacterIndex < 0) link.firstCharacterIndex = static_cast<int>(i);
            ++link.characterCount;
        }
        if (link.firstCharacterIndex < 0) link.firstCharacterIndex = 0;
        links.push_back(std::move(link));
    }
    return links;
}

}  // namespace

TextLayoutResult TextLayout::LayOut(const ParsedText& text, const TextLayoutSettings& s) {
    TextLayoutResult result;
    const Metrics metrics = FontMetrics(s.font);
    const Measured measured = MeasureCharacters(text, s);
    // Line breaking writes overflowed first; PlaceBlock only turns it on, so a split word stays
    // reported.
    const std::vector<Span> spans = BreakLines(text, measured.advances, s.area.width, s.wordWrap, result.overflowed);
    result.lines.reserve(spans.size());
    for (const Span& span : spans) {
        result.lines.push_back(MeasureLine(text, measured, span, metrics, s.fontSize));
        result.width = std::max(result.width, result.lines.back().width);
    }
    StackLines(result, metrics, s);
    PlaceBlock(text, measured, metrics, s, result);
    result.links = CollectLinks(text);
    return result;
}

float TextLayout::FitSize(const ParsedText& text, TextLayoutSettings settings, float minSize, float maxSize) {
    if (maxSize < minSize) std::swap(minSize, maxSize);
    // Tries a size on the function's own copy of the settings. Without wrapping, line breaking
    // reports no overflow in width, so the widest line is checked here.
    const auto fits = [&](float size) {
        settings.fontSize = size;
        const TextLayoutResult r = LayOut(text, settings);
        return !r.overflowed && (settings.wordWrap || r.width <= settings.area.width + 1e-3f);
    };
    if (fits(maxSize)) return maxSize;
    if (!fits(minSize)) return minSize;
    // From here lo fits and hi does not, and each step keeps that true, so the result is a size
    // that was tried and fits. A range of 10 to 40 takes nine steps: 30 halved nine times is
    // 0.059.
    float lo = minSize, hi = maxSize;
    // Sizes are kept to a tenth of a pixel, so the search ends in a few steps.
    while (hi - lo > 0.1f) {
        const float mid = (lo + hi) * 0.5f;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

}  // namespace engine

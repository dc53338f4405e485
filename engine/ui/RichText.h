#pragma once
// RichText: a text label. It shows its text (with the markup of TextMarkup.h unless richText is
// off) inside its rectangle less its margins, with a font by role or name (FontLibrary),
// size, colour, style, alignment, line spacing and word wrapping. With auto-sizing on it uses the
// largest size between fontSizeMin and fontSizeMax at which the text fits.
//
// Layout happens on demand: any query after a change (or after the rectangle changed size) lays
// the text out again; ForceMeshUpdate does it at once. After layout the label answers its line
// count, the size used, the preferred width (the widest line unwrapped, at the size used, or at
// fontSizeMax when auto-sizing) and preferred height (wrapped at the current width), the bounds
// of the visible text, every character's corners and the link regions with their first
// characters. Positions are in the label's local space (relative to its pivot); world and
// screen positions follow from its RectTransform. maxVisibleCharacters (-1: all) limits what is
// drawn (the typewriter uses it); layout does not depend on it.
#include <array>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

class RichText : public Graphic {
public:
    static void Describe(Fields<RichText>& f);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& font() const { return font_; }
    void setFont(std::string roleOrName);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    bool enableAutoSizing() const { return autoSize_; }
    void setEnableAutoSizing(bool on);
    float fontSizeMin() const { return fontSizeMin_; }
    float fontSizeMax() const { return fontSizeMax_; }
    void setFontSizeMin(float size);
    void setFontSizeMax(float size);
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing);
    bool wordWrapping() const { return wordWrap_; }
    void setWordWrapping(bool on);
    bool richText() const { return richText_; }
    void setRichText(bool on);
    bool bold() const { return bold_; }
    void setBold(bool on);
    bool italic() const { return italic_; }
    void setItalic(bool on);
    /// Left, top, right, bottom insets of the text area.
    const glm::vec4& margin() const { return margin_; }
    void setMargin(const glm::vec4& margin);
    int maxVisibleCharacters() const { return maxVisibleCharacters_; }
    void setMaxVisibleCharacters(int count) { maxVisibleCharacters_ = count; }

    /// Lays the text out now.
    void ForceMeshUpdate();
    const TextLayoutResult& textInfo() const;
    int lineCount() const { return static_cast<int>(textInfo().lines.size()); }
    int characterCount() const { return static_cast<int>(textInfo().characters.size()); }
    /// The size the text is laid out at (auto-sizing included).
    float fontSizeUsed() const;
    float preferredWidth() const;
    float preferredHeight() const;
    /// Bounds of the visible characters, local space.
    Rect textBounds() const { return textInfo().bounds; }
    /// Bottom left, top left, top right, bottom right of a character's cell (none past the end:
    /// zeros), local space.
    std::array<glm::vec2, 4> CharacterCorners(int index) const;
    const std::vector<LinkInfo>& links() const { return textInfo().links; }
    /// The link region of that id, or none.
    const LinkInfo* FindLink(std::string_view id) const;

    void AppendDraw(DrawList& list, const UiElement& element) const override;

private:
    void MarkDirty() { dirty_ = true; }
    void LayOut() const;
    TextLayoutSettings Settings(float size, const Rect& area, bool wrap) const;
    Rect TextArea() const;

    std::string text_;
    std::string font_ = "UI";
    float fontSize_ = 36.0f;
    bool autoSize_ = false;
    float fontSizeMin_ = 18.0f;
    float fontSizeMax_ = 72.0f;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    float lineSpacing_ = 0.0f;
    bool wordWrap_ = true;
    bool richText_ = true;
    bool bold_ = false;
    bool italic_ = false;
    glm::vec4 margin_{0.0f};
    int maxVisibleCharacters_ = -1;

    mutable bool dirty_ = true;
    mutable glm::vec2 laidOutSize_{-1.0f};
    mutable ParsedText parsed_;
    mutable TextLayoutResult layout_;
    mutable float sizeUsed_ = 0.0f;
    mutable float preferredWidth_ = 0.0f;
    mutable float preferredHeight_ = 0.0f;
    mutable const Font* fontUsed_ = nullptr;
};

}  // namespace engine

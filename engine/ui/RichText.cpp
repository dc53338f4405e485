/*
 * Turns a marked-up string into placed characters and draws them. Setters mark the layout dirty;
 * the work is put off until something asks for the result through textInfo, which lays out again
 * when the text is dirty or its area has changed size. LayOut parses the markup, picks the font
 * size, places the characters and measures the preferred size, and keeps all of it as a cache.
 * Drawing, character corners, links and the measurements read that cache, so they have to call
 * textInfo first.
 */
#include "engine/ui/RichText.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiElement.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(RichText)

void RichText::Describe(Fields<RichText>& f) {
    f.Inherit<Graphic>();
    f("text", &RichText::text_);
    f("font", &RichText::font_);
    f("fontSize", &RichText::fontSize_);
    f("enableAutoSizing", &RichText::autoSize_);
    f("fontSizeMin", &RichText::fontSizeMin_);
    f("fontSizeMax", &RichText::fontSizeMax_);
    f("alignment", &RichText::alignment_);
    f("lineSpacing", &RichText::lineSpacing_);
    f("wordWrapping", &RichText::wordWrap_);
    f("richText", &RichText::richText_);
    f("bold", &RichText::bold_);
    f("italic", &RichText::italic_);
    f("margin", &RichText::margin_);
    f("maxVisibleCharacters", &RichText::maxVisibleCharacters_);
}

void RichText::setText(std::string text) {
    // Setting the same text again keeps the layout, so a caller may do it every frame at little
    // cost.
    if (text == text_) return;
    text_ = std::move(text);
    MarkDirty();
}
void RichText::setFont(std::string roleOrName) { font_ = std::move(roleOrName), MarkDirty(); }
void RichText::setFontSize(float size) { fontSize_ = size, MarkDirty(); }
void RichText::setEnableAutoSizing(bool on) { autoSize_ = on, MarkDirty(); }
void RichText::setFontSizeMin(float size) { fontSizeMin_ = size, MarkDirty(); }
void RichText::setFontSizeMax(float size) { fontSizeMax_ = size, MarkDirty(); }
void RichText::setAlignment(TextAlignment alignment) { alignment_ = alignment, MarkDirty(); }
void RichText::setLineSpacing(float spacing) { lineSpacing_ = spacing, MarkDirty(); }
void RichText::setWordWrapping(bool on) { wordWrap_ = on, MarkDirty(); }
void RichText::setRichText(bool on) { richText_ = on, MarkDirty(); }
void RichText::setBold(bool on) { bold_ = on, MarkDirty(); }
void RichText::setItalic(bool on) { italic_ = on, MarkDirty(); }
void RichText::setMargin(const glm::vec4& margin) { margin_ = margin, MarkDirty(); }

Rect RichText::TextArea() const {
    const RectTransform* rect = rectTransform();
    const Rect r = rect ? rect->rect() : Rect{};
    // The margin is left, top, right, bottom. A rectangle 200 wide with 10 on the left and 20 on
    // the right leaves 170 for text.
    return {r.x + margin_.x, r.y + margin_.w, r.width - margin_.x - margin_.z, r.height - margin_.y - margin_.w};
}

// Needs fontUsed_ and parsed_ filled in already, so LayOut sets both before calling it. The
// aspects and fonts are pushed in the order of the parsed names, so entry i belongs to name i.
TextLayoutSettings RichText::Settings(float size, const Rect& area, bool wrap) const {
    TextLayoutSettings settings;
    settings.font = fontUsed_;
    settings.fontSize = size;
    settings.area = area;
    settings.wordWrap = wrap;
    settings.alignment = alignment_;
    settings.lineSpacing = lineSpacing_;
    SpriteLibrary& sprites = Engine::Current().Get<SpriteLibrary>();
    for (const std::string& name : parsed_.spriteNames) settings.spriteAspects.push_back(sprites.Get(name).aspect());
    FontLibrary& fonts = Engine::Current().Get<FontLibrary>();
    for (const std::string& name : parsed_.fontNames) settings.fonts.push_back(&fonts.Get(name));
    return settings;
}

void RichText::LayOut() const {
    fontUsed_ = &Engine::Current().Get<FontLibrary>().Get(font_);
    parsed_ = TextMarkup::Parse(text_, richText_);
    // The component's own styles are added to those from tags; a tag cannot switch them off.
    if (bold_ || italic_)
        for (MarkupChar& c : parsed_.chars) c.bold = c.bold || bold_, c.italic = c.italic || italic_;
    const Rect area = TextArea();
    TextLayoutSettings settings = Settings(fontSize_, area, wordWrap_);
    sizeUsed_ = autoSize_ ? TextLayout::FitSize(parsed_, settings, fontSizeMin_, fontSizeMax_) : fontSize_;
    // The fitted size has to go back into the settings, or the text would be placed at the
    // authored size.
    settings.fontSize = sizeUsed_;
    layout_ = TextLayout::LayOut(parsed_, settings);
    preferredHeight_ = layout_.height + margin_.y + margin_.w;

    Rect open = area;
    // A width no line should reach, yet far enough below the largest float for sums with it to
    // stay finite.
    open.width = std::numeric_limits<float>::max() / 4.0f;
    TextLayoutSettings unwrapped = settings;
    unwrapped.area = open;
    unwrapped.wordWrap = false;
    // Auto-sized text is measured at its largest size, so the preferred width does not follow the
    // size fitted to the present rectangle: with limits 10 and 40 and a fitted size of 18, it is
    // measured at 40.
    unwrapped.fontSize = autoSize_ ? fontSizeMax_ : sizeUsed_;
    preferredWidth_ = TextLayout::LayOut(parsed_, unwrapped).width + margin_.x + margin_.z;

    laidOutSize_ = area.size();
    dirty_ = false;
}

void RichText::ForceMeshUpdate() { LayOut(); }

const TextLayoutResult& RichText::textInfo() const {
    // Comparing sizes catches a resized rectangle or parent without a setter of this class being
    // called.
    if (dirty_ || TextArea().size() != laidOutSize_) LayOut();
    return layout_;
}

// The comma runs textInfo first, which may lay out anew, and only then reads the cached value; the
// next two work alike.
float RichText::fontSizeUsed() const { return textInfo(), sizeUsed_; }
float RichText::preferredWidth() const { return textInfo(), preferredWidth_; }
float RichText::preferredHeight() const { return textInfo(), preferredHeight_; }

std::array<glm::vec2, 4> RichText::CharacterCorners(int index) const {
    const auto& chars = textInfo().characters;
    // An index out of range gives four zero points, not an error.
    if (index < 0 || index >= static_cast<int>(chars.size())) return {};
    const CharacterInfo& c = chars[static_cast<std::size_t>(index)];
    return {c.bottomLeft, c.topLeft(), c.topRight, c.bottomRight()};
}

// The pointer leads into the cached layout, so it should not be kept past the next one. With
// repeated ids the first link wins.
const LinkInfo* RichText::FindLink(std::string_view id) const {
    for (const LinkInfo& link : textInfo().links)
        if (link.id == id) return &link;
    return nullptr;
}

void RichText::AppendDraw(DrawList& list, const UiElement& element) const {
    // This call also brings fontUsed_ and parsed_ up to date, and both are used below.
    const TextLayoutResult& info = textInfo();
    const glm::mat4& toScreen = element.localToScreen;
    // The length of the transformed up vector, with w = 0 to leave out translation, gives the
    // scale even when the text is turned: at scale 2, a 36 point glyph is drawn at 72.
    const float scale = glm::length(glm::vec2(toScreen * glm::vec4(0, 1, 0, 0)));
    // A negative limit shows everything. The limit counts characters by index, invisible ones
    // included, and is applied only here, so revealing text step by step does not move it.
    const int visible = maxVisibleCharacters_ < 0 ? static_cast<int>(info.characters.size()) : maxVisibleCharacters_;
    SpriteLibrary& sprites = Engine::Current().Get<SpriteLibrary>();
    const auto screen = [&](glm::vec2 p) { return glm::vec2(toScreen * glm::vec4(p, 0.0f, 1.0f)); };
    for (int i = 0; i < visible && i < static_cast<int>(info.characters.size()); ++i) {
        const CharacterInfo& c = info.characters[static_cast<std::size_t>(i)];
        if (!c.isVisible) continue;
        // A tag's colour replaces the red, green and blue, but its alpha is multiplied: 0.5 in the
        // tag and 0.8 on the component give 0.4 before the element's alpha.
        Color tint = c.hasColor ? Color{c.color.r, c.color.g, c.color.b, c.color.a * color_.a} : color_;
        tint.a *= element.alpha;
        if (tint.a <= 0.0f) continue;
        if (c.isSprite) {
            const Sprite& sprite = sprites.Get(parsed_.spriteNames[static_cast<std::size_t>(c.spriteIndex)]);
            const std::array<glm::vec2, 4> quad{screen(c.bottomLeft), screen(c.topLeft()), screen(c.topRight),
                                                screen(c.bottomRight())};
            // Sprites keep their own colours and take only the alpha, so they fade with the text.
            const Color spriteTint{1.0f, 1.0f, 1.0f, tint.a};
            if (sprite.HasPicture()) list.AddQuad(quad, spriteTint, &sprite);
            else list.AddPlaceholder(quad, spriteTint, sprite);
            continue;
        }
        list.AddGlyph(c.font ? *c.font : *fontUsed_, c.pointSize * scale, c.code, c.bold, c.italic, screen(c.origin), tint);
    }
}

}  // namespace engine

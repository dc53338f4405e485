/*
 * Turns one image into quads in a DrawList. AppendDraw first drops what would be invisible, then
 * chooses between an override texture, a linear fill, a placeholder, a radial fan, nine slices and
 * a single quad. Corners run bottom left, top left, top right, bottom right throughout, and
 * texture coordinates must follow the same order. Shapes are built in unit-square or corner terms
 * and mapped onto the element's screen corners, so a rotated element needs no special case.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RadialFill.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiElement.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(Image)

void Image::Describe(Fields<Image>& f) {
    f.Inherit<Graphic>();
    f("sprite", &Image::spriteName_);
    f("type", &Image::type);
    f("fillMethod", &Image::fillMethod);
    f("fillOrigin", &Image::fillOrigin);
    f("fillAmount", &Image::fillAmount_);
    f("fillClockwise", &Image::fillClockwise);
    f("fillCenter", &Image::fillCenter);
    f("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
    f("preserveAspect", &Image::preserveAspect);
}

const Sprite* Image::sprite() const {
    if (spriteName_.empty()) return nullptr;
    // Describe binds spriteName_ directly, so a newly loaded name can leave sprite_ pointing at
    // the old sprite. Comparing the names catches that, and the library is asked only on a change.
    if (!sprite_ || sprite_->name() != spriteName_) sprite_ = &Engine::Current().Get<SpriteLibrary>().Get(spriteName_);
    return sprite_;
}

void Image::setSprite(const Sprite* sprite) {
    // Only the pointer is stored, so the sprite must outlive its use here. Setting the name with
    // it keeps sprite() from looking it up again.
    sprite_ = sprite;
    spriteName_ = sprite ? sprite->name() : std::string();
}

void Image::setSprite(std::string_view name) {
    spriteName_ = std::string(name);
    // Clearing the pointer defers the lookup to the next sprite() call, so setting a name loads
    // nothing.
    sprite_ = nullptr;
}

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

namespace {

// The bottom left corner has v = 1 because picture rows run from the top.
constexpr std::array<glm::vec2, 4> kFullUv{glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)};

/// A point of the rectangle given in unit-square coordinates (0,0 bottom left), on screen.
glm::vec2 OnScreen(const UiElement& element, const glm::vec2& unit) {
    const auto& s = element.screen;
    // Built from three corners: s[3] gives the horizontal edge and s[1] the vertical one. The
    // fourth is implied, so the element must be a parallelogram.
    return s[0] + (s[3] - s[0]) * unit.x + (s[1] - s[0]) * unit.y;
}

/// Texture coordinates of a unit-square point (the picture's rows run top down).
glm::vec2 TextureAt(const glm::vec2& unit) { return {unit.x, 1.0f - unit.y}; }

/// The part of the rectangle that holds a picture of `aspect` (width / height) at its own
/// proportions, centred.
std::array<glm::vec2, 4> Fitted(const UiElement& element, float aspect) {
    const auto& s = element.screen;
    const float width = glm::length(s[3] - s[0]);
    const float height = glm::length(s[1] - s[0]);
    glm::vec2 used{1.0f, 1.0f};
    if (width > 0.0f && height > 0.0f && aspect > 0.0f) {
        const float rectAspect = width / height;
        // The picture fills one direction and shrinks in the other. An aspect of 2 in a square
        // rectangle gives used.y = 0.5, so it spans 0.25 to 0.75 of the height.
        if (aspect > rectAspect) used.y = rectAspect / aspect;
        else used.x = aspect / rectAspect;
    }
    const glm::vec2 low = (glm::vec2(1.0f) - used) * 0.5f;
    const glm::vec2 high = low + used;
    return {OnScreen(element, low), OnScreen(element, {low.x, high.y}), OnScreen(element, high),
            OnScreen(element, {high.x, low.y})};
}

}  // namespace

void Image::AppendDraw(DrawList& list, const UiElement& element) const {
    if (type == ImageType::Filled && fillAmount_ <= 0.0f) return;
    Color tint = color_;
    tint.a *= element.alpha;
    if (tint.a <= 0.0f) return;
    // An override texture wins over the sprite and is drawn across the whole rectangle, whatever
    // the type.
    if (texture_) {
        list.AddTexturedQuad(element.screen, kFullUv, tint, texture_);
        return;
    }
    const Sprite* shown = sprite();
    const bool radial = type == ImageType::Filled && fillMethod != FillMethod::Horizontal && fillMethod != FillMethod::Vertical;
    // Goes before the placeholder test because a linear fill cuts its placeholder to the filled
    // part itself. A radial fill without a picture shows the placeholder whole.
    if (type == ImageType::Filled && !radial) return AppendLinearFill(list, element, tint, shown);
    if (shown && !shown->HasPicture()) return list.AddPlaceholder(element.screen, tint, *shown);
    if (radial) return AppendRadialFill(list, element, tint, shown);
    // Without a border there is nothing to slice, so such a sprite falls through to the single
    // quad.
    if (type == ImageType::Sliced && shown && shown->border() != glm::vec4(0.0f)) return AppendSliced(list, element, tint, *shown);
    const bool fit = preserveAspect && type == ImageType::Simple && shown;
    list.AddQuad(fit ? Fitted(element, shown->aspect()) : element.screen, kFullUv, tint, shown);
}

void Image::AppendLinearFill(DrawList& list, const UiElement& element, const Color& tint, const Sprite* shown) const {
    std::array<glm::vec2, 4> corners = element.screen;
    std::array<glm::vec2, 4> uv = kFullUv;
    // Describe can load an amount outside 0 to 1, past setFillAmount, and that would push the
    // corners beyond the rectangle.
    const float fill = std::clamp(fillAmount_, 0.0f, 1.0f);
    const bool horizontal = fillMethod == FillMethod::Horizontal;
    const bool fromEnd = fillOrigin == 1;
    // The edge at the origin stays; the opposite corners move towards it.
    const auto shrink = [&](int fixed, int moving) {
        // Position and texture coordinate move by the same fraction, so the picture is cropped and
        // not squeezed.
        corners[moving] = element.screen[fixed] + (element.screen[moving] - element.screen[fixed]) * fill;
        uv[moving] = uv[fixed] + (uv[moving] - uv[fixed]) * fill;
    };
    // Each case moves two corners, one along each edge parallel to the fill. On a 200-pixel-wide
    // element filled to 0.25 from the left, corners 3 and 2 land 50 pixels from the left edge with
    // u = 0.25.
    if (horizontal && !fromEnd) shrink(0, 3), shrink(1, 2);
    if (horizontal && fromEnd) shrink(3, 0), shrink(2, 1);
    if (!horizontal && !fromEnd) shrink(0, 1), shrink(3, 2);
    if (!horizontal && fromEnd) shrink(1, 0), shrink(2, 3);
    if (shown && !shown->HasPicture()) return list.AddPlaceholder(corners, tint, *shown);
    list.AddQuad(corners, uv, tint, shown);
}

void Image::AppendRadialFill(DrawList& list, const UiElement& element, const Color& tint, const Sprite* shown) const {
    // An outline of fewer than three points draws nothing. The loop tests i + 1 against the size,
    // which avoids unsigned wrap-around on an empty outline.
    const std::vector<glm::vec2> outline = RadialFill::Outline(fillMethod, fillOrigin, fillClockwise, fillAmount_);
    // A fan from the centre; each triangle goes in as a quad whose last corner repeats its third.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        const glm::vec2 a = outline[0], b = outline[i], c = outline[i + 1];
        list.AddQuad({OnScreen(element, a), OnScreen(element, b), OnScreen(element, c), OnScreen(element, c)},
                     {TextureAt(a), TextureAt(b), TextureAt(c), TextureAt(c)}, tint, shown);
    }
}

void Image::AppendSliced(DrawList& list, const UiElement& element, const Color& tint, const Sprite& shown) const {
    // At least one pixel each way, since the texture coordinates below divide by it.
    const glm::vec2 size = glm::max(glm::vec2(shown.size()), glm::vec2(1.0f));
    const glm::vec4 border = shown.border();  // left, bottom, right, top in pixels
    // A multiplier of 2 halves the border's drawn width; zero or less counts as 1.
    const float perUnit = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
    const RectTransform* rect = rectTransform();
    // The lower limit keeps the division by the extent finite for a collapsed rectangle.
    const glm::vec2 extent = rect ? glm::max(rect->rect().size(), glm::vec2(1e-4f)) : glm::vec2(1.0f);
    // The border in unit-square terms of the rectangle, shrunk where the two edges would overlap.
    glm::vec4 edge = border / perUnit / glm::vec4(extent.x, extent.y, extent.x, extent.y);
    const float across = edge.x + edge.z, up = edge.y + edge.w;
    // Both edges shrink in proportion. Shares of 0.8 and 0.4 add up to 1.2 and become 0.667 and
    // 0.333, which leaves the middle column no width.
    if (across > 1.0f) edge.x /= across, edge.z /= across;
    if (up > 1.0f) edge.y /= up, edge.w /= up;
    const float xs[4] = {0.0f, edge.x, 1.0f - edge.z, 1.0f};
    const float ys[4] = {0.0f, edge.y, 1.0f - edge.w, 1.0f};
    // Texture cuts come from the sprite's own size and the unshrunk border, so corners keep their
    // whole picture even when drawn smaller. A 16-pixel border on a 64-pixel sprite cuts at u =
    // 0.25, while on a rectangle 400 units wide it covers 0.04.
    const float us[4] = {0.0f, border.x / size.x, 1.0f - border.z / size.x, 1.0f};
    const float vs[4] = {0.0f, border.y / size.y, 1.0f - border.w / size.y, 1.0f};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            // Skips cells without area, which arise where a border side is zero or the edges have
            // used up the middle.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            const glm::vec2 lo(xs[column], ys[row]), hi(xs[column + 1], ys[row + 1]);
            const glm::vec2 tlo(us[column], vs[row]), thi(us[column + 1], vs[row + 1]);
            // The vs values count from the bottom like ys, and TextureAt flips them to match the
            // picture's rows.
            list.AddQuad({OnScreen(element, lo), OnScreen(element, {lo.x, hi.y}), OnScreen(element, hi), OnScreen(element, {hi.x, lo.y})},
                         {TextureAt(tlo), TextureAt({tlo.x, thi.y}), TextureAt(thi), TextureAt({thi.x, tlo.y})}, tint, &shown);
        }
}

}  // namespace engine

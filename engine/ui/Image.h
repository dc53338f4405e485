#pragma once
// Image: a UI graphic that shows a sprite over its rectangle, tinted by its colour (alpha times the
// canvas groups' alpha). Without a sprite it is a plain quad of its colour; a sprite without a
// picture is drawn as a placeholder with the sprite's name. The sprite is authored and set by
// name.
//
// Sliced: the sprite's border (Sprite::border, in pixels, divided by pixelsPerUnitMultiplier to
// give canvas units) keeps its size at the corners and edges while the middle stretches; borders
// wider or taller than the rectangle shrink in proportion; fillCenter false leaves the middle
// out. A sprite without a border draws as Simple.
//
// Filled: only fillAmount (clamped 0..1) of the image shows, from its fill origin:
//   Horizontal  0 left, 1 right;  Vertical  0 bottom, 1 top;
//   Radial90    a quarter turn about a corner: 0 bottom left, 1 top left, 2 top right, 3 bottom right;
//   Radial180   a half turn about an edge's middle: 0 bottom, 1 left, 2 top, 3 right;
//   Radial360   a whole turn about the centre, starting at 0 bottom, 1 right, 2 top, 3 left;
// radial fills sweep clockwise unless fillClockwise is false. Angles are taken over the
// rectangle as if it were square, so a fill of 0.5 always covers half the area.
//
// A render texture, when set at run time (a video's picture), is shown in place of the sprite.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

class RenderTexture;
class Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

template <>
struct EnumNames<ImageType> {
    static constexpr std::array<std::pair<std::string_view, ImageType>, 3> names{
        {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}}};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<std::pair<std::string_view, FillMethod>, 5> names{
        {{"Horizontal", FillMethod::Horizontal},
         {"Vertical", FillMethod::Vertical},
         {"Radial90", FillMethod::Radial90},
         {"Radial180", FillMethod::Radial180},
         {"Radial360", FillMethod::Radial360}}};
};

class Image : public Graphic {
public:
    static void Describe(Fields<Image>& f);

    /// The sprite shown, or none.
    const Sprite* sprite() const;
    const std::string& spriteName() const { return spriteName_; }
    void setSprite(const Sprite* sprite);
    /// By name through the sprite library; "" shows no sprite.
    void setSprite(std::string_view name);

    /// The render texture shown in place of the sprite, or none.
    const std::shared_ptr<const RenderTexture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<const RenderTexture> texture) { texture_ = std::move(texture); }

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 1.0f;
    /// A simple image draws its picture at the picture's own proportions, as large as fits and
    /// centred in the rectangle, instead of stretching it.
    bool preserveAspect = false;
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    void AppendDraw(DrawList& list, const UiElement& element) const override;

private:
    void AppendLinearFill(DrawList& list, const UiElement& element, const Color& tint, const Sprite* shown) const;
    void AppendSliced(DrawList& list, const UiElement& element, const Color& tint, const Sprite& shown) const;
    void AppendRadialFill(DrawList& list, const UiElement& element, const Color& tint, const Sprite* shown) const;

    std::string spriteName_;
    mutable const Sprite* sprite_ = nullptr;
    std::shared_ptr<const RenderTexture> texture_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine

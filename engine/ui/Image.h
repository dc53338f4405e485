#pragma once
// Image: a UI graphic that shows a sprite over its rectangle, tinted by its colour (alpha times the
// canvas groups' alpha). Without a sprite it is a plain quad of its colour; a sprite without a
// picture is drawn as a placeholder with the sprite's name. A Filled image shows only fillAmount
// (clamped 0..1) of itself, from its fill origin (Horizontal: 0 left, 1 right; Vertical: 0
// bottom, 1 top). The sprite is authored and set by name. A render texture, when set at run time
// (a video's picture), is shown in place of the sprite.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

class RenderTexture;
class Sprite;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

template <>
struct EnumNames<ImageType> {
    static constexpr std::array<std::pair<std::string_view, ImageType>, 2> names{
        {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}}};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<std::pair<std::string_view, FillMethod>, 2> names{
        {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}}};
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
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    void AppendDraw(DrawList& list, const UiElement& element) const override;

private:
    std::string spriteName_;
    mutable const Sprite* sprite_ = nullptr;
    std::shared_ptr<const RenderTexture> texture_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine

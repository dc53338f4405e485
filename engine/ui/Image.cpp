#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/DrawList.h"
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
}

const Sprite* Image::sprite() const {
    if (spriteName_.empty()) return nullptr;
    if (!sprite_ || sprite_->name() != spriteName_) sprite_ = &Engine::Current().Get<SpriteLibrary>().Get(spriteName_);
    return sprite_;
}

void Image::setSprite(const Sprite* sprite) {
    sprite_ = sprite;
    spriteName_ = sprite ? sprite->name() : std::string();
}

void Image::setSprite(std::string_view name) {
    spriteName_ = std::string(name);
    sprite_ = nullptr;
}

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::AppendDraw(DrawList& list, const UiElement& element) const {
    std::array<glm::vec2, 4> corners = element.screen;
    std::array<glm::vec2, 4> uv{glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)};
    if (type == ImageType::Filled) {
        const float fill = std::clamp(fillAmount_, 0.0f, 1.0f);
        if (fill <= 0.0f) return;
        const bool horizontal = fillMethod == FillMethod::Horizontal;
        const bool fromEnd = fillOrigin == 1;
        // The edge at the origin stays; the opposite corners move towards it.
        const auto shrink = [&](int fixed, int moving) {
            corners[moving] = element.screen[fixed] + (element.screen[moving] - element.screen[fixed]) * fill;
            uv[moving] = uv[fixed] + (uv[moving] - uv[fixed]) * fill;
        };
        if (horizontal && !fromEnd) shrink(0, 3), shrink(1, 2);
        if (horizontal && fromEnd) shrink(3, 0), shrink(2, 1);
        if (!horizontal && !fromEnd) shrink(0, 1), shrink(3, 2);
        if (!horizontal && fromEnd) shrink(1, 0), shrink(2, 3);
    }
    Color tint = color_;
    tint.a *= element.alpha;
    if (tint.a <= 0.0f) return;
    if (texture_) {
        list.AddTexturedQuad(corners, uv, tint, texture_);
        return;
    }
    const Sprite* shown = sprite();
    if (shown && !shown->HasPicture()) {
        list.AddPlaceholder(corners, tint, *shown);
        return;
    }
    list.AddQuad(corners, uv, tint, shown);
}

}  // namespace engine

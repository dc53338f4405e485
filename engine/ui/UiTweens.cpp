/*
 * Builds tweens for UI components by giving Tweens a getter, a setter, an end value and a
 * duration, or by passing scaling on to Tweens::ScaleLocal. The getters and setters hold plain
 * pointers to the component, so it must still exist whenever they are called. Apart from RotateZ,
 * which remembers its angle, they read the component's current value at each call.
 */
#include "engine/ui/UiTweens.h"

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// Writes both axes at each step, so while it runs beside AnchorPosX or AnchorPosY on the same
// rectangle, the two overwrite each other's value for the shared axis.
Tween UiTweens::AnchorPos(RectTransform& rect, const glm::vec2& end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To(
        r, std::function<glm::vec2()>([r] { return r->anchoredPosition(); }),
        std::function<void(const glm::vec2&)>([r](const glm::vec2& v) { r->setAnchoredPosition(v); }), end, duration);
}

Tween UiTweens::AnchorPosX(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To(r, std::function<float()>([r] { return r->anchoredPosition().x; }),
                      std::function<void(float)>([r](float x) { r->setAnchoredPositionX(x); }), end, duration);
}

Tween UiTweens::AnchorPosY(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To(r, std::function<float()>([r] { return r->anchoredPosition().y; }),
                      std::function<void(float)>([r](float y) { r->setAnchoredPositionY(y); }), end, duration);
}

Tween UiTweens::Size(RectTransform& rect, const glm::vec2& end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To(
        r, std::function<glm::vec2()>([r] { return r->sizeDelta(); }),
        std::function<void(const glm::vec2&)>([r](const glm::vec2& v) { r->setSizeDelta(v); }), end, duration);
}

// The height is read at the moment of each write, not when the tween is made. With a sizeDelta of
// (100, 40), writing 150 gives (150, 40), and if something else has since set the height to 60, it
// gives (150, 60). SizeX and SizeY can therefore run together on one rectangle.
Tween UiTweens::SizeX(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To(r, std::function<float()>([r] { return r->sizeDelta().x; }),
                      std::function<void(float)>([r](float x) { r->setSizeDelta({x, r->sizeDelta().y}); }), end,
                      duration);
}

Tween UiTweens::SizeY(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To(r, std::function<float()>([r] { return r->sizeDelta().y; }),
                      std::function<void(float)>([r](float y) { r->setSizeDelta({r->sizeDelta().x, y}); }), end,
                      duration);
}

// One factor for the whole scale; the overload below takes a value for each axis.
Tween UiTweens::Scale(RectTransform& rect, float uniform, float duration) {
    return Tweens::ScaleLocal(rect, uniform, duration);
}

Tween UiTweens::Scale(RectTransform& rect, const glm::vec3& end, float duration) {
    return Tweens::ScaleLocal(rect, end, duration);
}

Tween UiTweens::RotateZ(RectTransform& rect, float endDegrees, float duration) {
    RectTransform* r = &rect;
    // The angle is kept here, not read back from the rotation, so turns past 360 degrees and
    // negative angles move the way they were asked to.
    auto angle = std::make_shared<float>(0.0f);
    // Both values are shared pointers because the lambdas, and any copies made of them, must see
    // the same state; a plain captured value would be separate in each copy.
    auto known = std::make_shared<bool>(false);
    return Tweens::To(
        r,
        std::function<float()>([r, angle, known] {
            // Only the first read takes the angle from the transform; later reads return what was
            // last written. After a write of 400 the getter answers 400, where the rotation itself
            // cannot be told from one of 40. This relies on a read coming before the first write.
            if (!*known) *angle = r->localEulerAngles().z, *known = true;
            return *angle;
        }),
        std::function<void(float)>([r, angle](float z) {
            *angle = z;
            // Only z is replaced; x and y are read afresh at each write, so a turn about them made
            // meanwhile is not reset to an old value.
            const glm::vec3 euler = r->localEulerAngles();
            r->setLocalEulerAngles({euler.x, euler.y, z});
        }),
        endDegrees, duration);
}

// There is no end value: Tweens::Shake gets the position's getter and setter together with the
// options.
Tween UiTweens::ShakeAnchorPos(RectTransform& rect, float duration, const ShakeOptions& options) {
    RectTransform* r = &rect;
    return Tweens::Shake(
        r, std::function<glm::vec2()>([r] { return r->anchoredPosition(); }),
        std::function<void(const glm::vec2&)>([r](const glm::vec2& v) { r->setAnchoredPosition(v); }), duration,
        options);
}

Tween UiTweens::Fade(CanvasGroup& group, float end, float duration) {
    CanvasGroup* g = &group;
    return Tweens::To(g, std::function<float()>([g] { return g->alpha(); }),
                      std::function<void(float)>([g](float a) { g->setAlpha(a); }), end, duration);
}

// The type is written engine::Color because inside UiTweens the plain name Color finds this method
// instead.
Tween UiTweens::Color(Graphic& graphic, const engine::Color& end, float duration) {
    Graphic* g = &graphic;
    return Tweens::To(g, std::function<engine::Color()>([g] { return g->color(); }),
                      std::function<void(const engine::Color&)>([g](const engine::Color& c) { g->setColor(c); }), end,
                      duration);
}

Tween UiTweens::Fade(Graphic& graphic, float end, float duration) {
    Graphic* g = &graphic;
    return Tweens::To(g, std::function<float()>([g] { return g->alpha(); }),
                      std::function<void(float)>([g](float a) { g->setAlpha(a); }), end, duration);
}

// The end value is handed on as given, with no clamping here.
Tween UiTweens::FillAmount(Image& image, float end, float duration) {
    Image* i = &image;
    return Tweens::To(i, std::function<float()>([i] { return i->fillAmount(); }),
                      std::function<void(float)>([i](float f) { i->setFillAmount(f); }), end, duration);
}

// Moves the scroll position through the ScrollRect's own normalized setter instead of tweening the
// content's rectangle.
Tween UiTweens::VerticalNormalizedPos(ScrollRect& scroll, float end, float duration) {
    ScrollRect* s = &scroll;
    return Tweens::To(s, std::function<float()>([s] { return s->verticalNormalizedPosition(); }),
                      std::function<void(float)>([s](float v) { s->setVerticalNormalizedPosition(v); }), end,
                      duration);
}

Tween UiTweens::HorizontalNormalizedPos(ScrollRect& scroll, float end, float duration) {
    ScrollRect* s = &scroll;
    return Tweens::To(s, std::function<float()>([s] { return s->horizontalNormalizedPosition(); }),
                      std::function<void(float)>([s](float v) { s->setHorizontalNormalizedPosition(v); }), end,
                      duration);
}

}  // namespace engine

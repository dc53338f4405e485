#pragma once
// UiTweens: tween shortcuts for UI targets, built on the tween library's getter/setter tweens
// (Tweens::To, Tweens::Shake). Each tween is tied to the component it moves, so it stops
// quietly once that component's object is gone; start values are read when the tween begins, and
// SetRelative makes the end value an offset from there, as for every tween. Values the targets
// clamp (canvas-group alpha, image fill, scroll positions) are clamped on every step.
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;

class UiTweens {
public:
    static Tween AnchorPos(RectTransform& rect, const glm::vec2& end, float duration);
    static Tween AnchorPosX(RectTransform& rect, float end, float duration);
    static Tween AnchorPosY(RectTransform& rect, float end, float duration);
    /// The rectangle's sizeDelta (its size with point anchors).
    static Tween Size(RectTransform& rect, const glm::vec2& end, float duration);
    static Tween SizeX(RectTransform& rect, float end, float duration);
    static Tween SizeY(RectTransform& rect, float end, float duration);
    static Tween Scale(RectTransform& rect, float uniform, float duration);
    static Tween Scale(RectTransform& rect, const glm::vec3& end, float duration);
    /// The z rotation in degrees, from the current angle straight to `end` (no wrapping).
    static Tween RotateZ(RectTransform& rect, float endDegrees, float duration);
    /// Random swings of the anchored position around where it starts; it ends there.
    static Tween ShakeAnchorPos(RectTransform& rect, float duration, const ShakeOptions& options);

    static Tween Fade(CanvasGroup& group, float end, float duration);
    static Tween Color(Graphic& graphic, const engine::Color& end, float duration);
    /// The graphic's colour alpha only.
    static Tween Fade(Graphic& graphic, float end, float duration);
    static Tween FillAmount(Image& image, float end, float duration);
    static Tween VerticalNormalizedPos(ScrollRect& scroll, float end, float duration);
    static Tween HorizontalNormalizedPos(ScrollRect& scroll, float end, float duration);
};

}  // namespace engine

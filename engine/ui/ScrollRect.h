#pragma once
// ScrollRect: a scroll view. `content` is the rectangle that moves, `viewport` the window it is
// seen through (its own rectangle when none). The normalised positions say where the view
// stands over the content: vertical 1 at the top, 0 at the bottom; horizontal 0 at the left,
// 1 at the right; both 0 when the content is no larger than the view along that axis. Setting
// one moves the content (its anchored position) so the view stands there; values outside 0..1
// are clamped. Dragging is not built: the game scrolls by setting positions.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour {
public:
    static void Describe(Fields<ScrollRect>& f);

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;

    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float value);
    RectTransform* viewRect() const;

private:
    /// The content's and the view's rectangles in the view's local space.
    bool Bounds(Rect& contentBounds, Rect& viewBounds) const;
    void SetNormalized(int axis, float value);
    float Normalized(int axis) const;
};

}  // namespace engine

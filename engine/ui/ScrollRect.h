#pragma once
// ScrollRect: a scroll view. `content` is the rectangle that moves, `viewport` the window it is
// seen through (its own rectangle when none). The normalised positions say where the view
// stands over the content: vertical 1 at the top, 0 at the bottom; horizontal 0 at the left,
// 1 at the right; both 0 when the content is no larger than the view along that axis. Setting
// one moves the content (its anchored position) so the view stands there; values outside 0..1
// are clamped.
//
// Dragging (when `draggable`): a pointer drag that starts over the view moves the content with
// the finger along the axes the view scrolls (horizontal, vertical), held inside its bounds: the
// content covers the view, or, when smaller, keeps to the view's top and left. Released, the
// content glides on (with `inertia`) at the speed it was last dragged, slowing by the factor
// decelerationRate every second of real time, until it is slower than one unit a second or meets
// a bound. Positions the game sets in code are not held inside the bounds. Drags are measured in
// screen pixels, which are the canvas's world units under an overlay canvas.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static void Describe(Fields<ScrollRect>& f);

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;

    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float value);
    RectTransform* viewRect() const;

    /// The content's speed in the view's units per second (while dragged and while gliding).
    glm::vec2 velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    bool AcceptsDrag() const override { return draggable() && (horizontal || vertical); }
    void LateUpdate() override;
    void OnDisable() override;

protected:
    /// Whether a drag may move this view; views that scroll only by code say no.
    virtual bool draggable() const { return true; }

private:
    /// The content's and the view's rectangles in the view's local space.
    bool Bounds(Rect& contentBounds, Rect& viewBounds) const;
    void SetNormalized(int axis, float value);
    float Normalized(int axis) const;
    /// Moves the content by `shift`, given in the view's local space.
    void MoveInView(const glm::vec2& shift);
    /// The shift that brings the content back inside its bounds (zero when it is inside).
    glm::vec2 OutOfBounds() const;
    glm::vec2 ToViewSpace(const glm::vec2& screenPoint) const;
    glm::vec2 ContentOffsetInView() const;

    bool dragging_ = false;
    glm::vec2 dragStartPointer_{0.0f};
    glm::vec2 dragStartContent_{0.0f};
    glm::vec2 velocity_{0.0f};
    glm::vec2 lastOffset_{0.0f};
};

}  // namespace engine

/*
 * Scrolls by shifting the content's anchored position, with the measuring done in the view
 * rectangle's local space. Bounds supplies both rectangles there; the normalised positions, the
 * drag and the glide each derive a shift from them and pass it to MoveInView. OnBeginDrag records
 * where pointer and content stood, OnDrag moves the content from that start, and LateUpdate turns
 * the movement it observes into velocity_. Once OnEndDrag clears dragging_, the same LateUpdate
 * spends that velocity as the glide.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(ScrollRect)

namespace {
// A glide slower than this (view units per second) stops.
constexpr float kStopSpeed = 1.0f;
}  // namespace

void ScrollRect::Describe(Fields<ScrollRect>& f) {
    f("content", &ScrollRect::content);
    f("viewport", &ScrollRect::viewport);
    f("horizontal", &ScrollRect::horizontal);
    f("vertical", &ScrollRect::vertical);
    f("inertia", &ScrollRect::inertia);
    f("decelerationRate", &ScrollRect::decelerationRate);
}

// Null when no viewport is set and the object's own transform is not a RectTransform, so callers
// check it.
RectTransform* ScrollRect::viewRect() const {
    return viewport ? viewport : dynamic_cast<RectTransform*>(transform());
}

// Takes the box around the content's four transformed corners, so rotated content counts with its
// enclosing box. Returns false when content or view is missing.
bool ScrollRect::Bounds(Rect& contentBounds, Rect& viewBounds) const {
    const RectTransform* view = viewRect();
    if (!content || !view) return false;
    viewBounds = view->rect();
    const glm::mat4 toView = glm::inverse(view->syncedLocalToWorld());
    glm::vec2 lo(0.0f), hi(0.0f);
    // The first corner seeds both limits; starting from zero would stretch the box to the view's
    // origin.
    bool first = true;
    for (const glm::vec3& corner : content->worldCorners()) {
        const glm::vec2 p(toView * glm::vec4(corner, 1.0f));
        lo = first ? p : glm::min(lo, p);
        hi = first ? p : glm::max(hi, p);
        first = false;
    }
    contentBounds = Rect::FromMinMax(lo, hi);
    return true;
}

// With a view from 0 to 100 and content from -200 to 100, 200 units are hidden and the result is
// (0 + 200) / 200 = 1, the top. The result is not clamped, so content placed beyond its bounds
// answers outside 0..1.
float ScrollRect::Normalized(int axis) const {
    Rect contentBounds, viewBounds;
    if (!Bounds(contentBounds, viewBounds)) return 0.0f;
    const float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
    if (hidden <= 1e-4f) return 0.0f;
    return (viewBounds.min()[axis] - contentBounds.min()[axis]) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
    Rect contentBounds, viewBounds;
    if (!Bounds(contentBounds, viewBounds)) return;
    const float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
    // Normalized solved for the content's lower edge: with a view from 0 to 100 and content 300
    // tall, 0.25 wants that edge at 0 - 0.25 * 200 = -50.
    const float wantedMin = viewBounds.min()[axis] - std::clamp(value, 0.0f, 1.0f) * std::max(0.0f, hidden);
    glm::vec2 shift(0.0f);
    shift[axis] = wantedMin - contentBounds.min()[axis];
    MoveInView(shift);
}

void ScrollRect::MoveInView(const glm::vec2& shift) {
    if (shift == glm::vec2(0.0f) || !content) return;
    // The shift is in the view's space; bring it into the content's parent space.
    const RectTransform* view = viewRect();
    // The fourth component is 0 because a shift is a direction: rotation and scale apply,
    // translation must not.
    const glm::vec3 world = glm::vec3(view->syncedLocalToWorld() * glm::vec4(shift, 0.0f, 0.0f));
    const Transform* parent = content->parent();
    const glm::vec3 local = parent ? glm::vec3(glm::inverse(parent->localToWorldMatrix()) * glm::vec4(world, 0.0f)) : world;
    content->setAnchoredPosition(content->anchoredPosition() + glm::vec2(local));
}

float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::setVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
void ScrollRect::setHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }

// --- dragging ------------------------------------------------------------------------------------

glm::vec2 ScrollRect::ToViewSpace(const glm::vec2& screenPoint) const {
    // Needs a view rectangle; both drag handlers check for one before calling.
    const RectTransform* view = viewRect();
    return glm::vec2(glm::inverse(view->syncedLocalToWorld()) * glm::vec4(screenPoint, 0.0f, 1.0f));
}

glm::vec2 ScrollRect::ContentOffsetInView() const {
    Rect contentBounds, viewBounds;
    return Bounds(contentBounds, viewBounds) ? contentBounds.min() : glm::vec2(0.0f);
}

// For content larger than the view at most one edge can lie inside it, so one correction per axis
// is enough. Against a view from 0 to 100, content from 20 to 320 gives -20, and content from -50
// to 250 gives 0.
glm::vec2 ScrollRect::OutOfBounds() const {
    Rect contentBounds, viewBounds;
    if (!Bounds(contentBounds, viewBounds)) return glm::vec2(0.0f);
    glm::vec2 shift(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float lo = contentBounds.min()[axis], hi = contentBounds.max()[axis];
        const float viewLo = viewBounds.min()[axis], viewHi = viewBounds.max()[axis];
        if (hi - lo <= viewHi - viewLo) {
            // Smaller than the view: kept to its left (x) or top (y).
            shift[axis] = axis == 0 ? viewLo - lo : viewHi - hi;
        } else if (lo > viewLo) {
            shift[axis] = viewLo - lo;
        } else if (hi < viewHi) {
            shift[axis] = viewHi - hi;
        }
    }
    return shift;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!draggable() || !content || !viewRect()) return;
    dragging_ = true;
    // From where the press began, so the way to the drag threshold is not lost.
    dragStartPointer_ = ToViewSpace(data.pressPosition);
    dragStartContent_ = ContentOffsetInView();
    // The first speed sample then covers only movement made since this drag began.
    lastOffset_ = dragStartContent_;
    // Catching gliding content stops it.
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!dragging_ || !content || !viewRect()) return;
    // Measured from the start of the drag, not from the last event, so rounding does not pile up
    // and content held at a bound moves again only when the pointer has come back to it.
    glm::vec2 wanted = dragStartContent_ + (ToViewSpace(data.position) - dragStartPointer_);
    const glm::vec2 now = ContentOffsetInView();
    // An axis that does not scroll asks for its present place, which makes its shift zero.
    if (!horizontal) wanted.x = now.x;
    if (!vertical) wanted.y = now.y;
    MoveInView(wanted - now);
    // A second move, because OutOfBounds measures the content where the first one left it.
    MoveInView(OutOfBounds());
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

// Without this, a view disabled in mid-drag would still count as dragged when enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    if (!content || !viewRect()) return;
    const float dt = Time::unscaledDeltaTime();
    // A frame without time would divide by zero in the speed below.
    if (dt <= 0.0f) return;
    const glm::vec2 offset = ContentOffsetInView();
    if (dragging_) {
        // Smoothed, so one uneven frame at the release does not decide the glide.
        const glm::vec2 speed = (offset - lastOffset_) / dt;
        // A frame of 0.02 s takes a fifth of the difference, so from 0 towards 500 the velocity
        // becomes 100; frames of 0.1 s or longer take all of it.
        velocity_ += (speed - velocity_) * std::min(1.0f, dt * 10.0f);
    } else if (inertia && velocity_ != glm::vec2(0.0f)) {
        glm::vec2 step = velocity_ * dt;
        if (!horizontal) step.x = 0.0f;
        if (!vertical) step.y = 0.0f;
        MoveInView(step);
        // A correction on an axis means the glide met a bound there; only that axis stops below.
        const glm::vec2 back = OutOfBounds();
        MoveInView(back);
        // The power of dt makes the slowing independent of frame rate: at 0.135, a speed of 1000
        // is 135 after one second, however many frames that took.
        velocity_ *= std::pow(decelerationRate, dt);
        for (int axis = 0; axis < 2; ++axis)
            if (back[axis] != 0.0f || std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0.0f;
    } else {
        velocity_ = glm::vec2(0.0f);
    }
    lastOffset_ = ContentOffsetInView();
}

}  // namespace engine

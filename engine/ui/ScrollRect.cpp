#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(ScrollRect)

void ScrollRect::Describe(Fields<ScrollRect>& f) {
    f("content", &ScrollRect::content);
    f("viewport", &ScrollRect::viewport);
    f("horizontal", &ScrollRect::horizontal);
    f("vertical", &ScrollRect::vertical);
}

RectTransform* ScrollRect::viewRect() const {
    return viewport ? viewport : dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::Bounds(Rect& contentBounds, Rect& viewBounds) const {
    const RectTransform* view = viewRect();
    if (!content || !view) return false;
    viewBounds = view->rect();
    const glm::mat4 toView = glm::inverse(view->syncedLocalToWorld());
    glm::vec2 lo(0.0f), hi(0.0f);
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
    const float wantedMin = viewBounds.min()[axis] - std::clamp(value, 0.0f, 1.0f) * std::max(0.0f, hidden);
    const float shift = wantedMin - contentBounds.min()[axis];
    if (shift == 0.0f) return;
    // The shift is in the view's space; bring it into the content's parent space.
    const RectTransform* view = viewRect();
    glm::vec3 delta(0.0f);
    delta[axis] = shift;
    glm::vec3 world = glm::vec3(view->syncedLocalToWorld() * glm::vec4(delta, 0.0f));
    const Transform* parent = content->parent();
    const glm::vec3 local = parent ? glm::vec3(glm::inverse(parent->localToWorldMatrix()) * glm::vec4(world, 0.0f)) : world;
    content->setAnchoredPosition(content->anchoredPosition() + glm::vec2(local));
}

float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::setVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
void ScrollRect::setHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }

}  // namespace engine

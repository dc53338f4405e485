/*
 * Keeps two descriptions of one placement in step: the anchored values stored here and the local
 * position held by Transform. Reconciled works out what the anchored values should be after
 * outside writes, comparing the Transform with what the last Sync recorded; getters use it without
 * storing anything. Sync stores the result, writes the local position and records the new state.
 * Setters go through Modify, which syncs before and after the change, so code that touches the
 * fields directly has to do the same.
 */
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void RectTransform::Describe(Fields<RectTransform>& f) {
    f("anchorMin", &RectTransform::anchorMin_);
    f("anchorMax", &RectTransform::anchorMax_);
    f("pivot", &RectTransform::pivot_);
    f("anchoredPosition", &RectTransform::anchoredPosition_);
    f("sizeDelta", &RectTransform::sizeDelta_);
}

Rect RectTransform::ParentRect() const {
    const Transform* parentTransform = parent();
    if (const auto* parentRect = parentTransform ? parentTransform->As<RectTransform>() : nullptr) return parentRect->rect();
    return {};
}

// The point, in the parent's local space, from which anchoredPosition is measured. With a parent
// rectangle from x = -200, 400 wide, anchors 0.25 to 0.75 and pivot 0, the anchor is 0.25 and the
// reference x is -100.
glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.position() + anchor * parentRect.size();
}

glm::vec2 RectTransform::SizeIn(const Rect& parentRect, const glm::vec2& sizeDelta) const {
    return parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta;
}

// Before the first Sync the stored values win and the Transform's position is ignored, since there
// is no record to compare it with. After it, a different parent changes sizeDelta: a rectangle 300
// wide, stretched 0 to 1 under a new parent 400 wide, gets -100.
RectTransform::Values RectTransform::Reconciled(const Rect& parentRect) const {
    Values values{anchoredPosition_, sizeDelta_};
    if (!synced_) return values;
    // A new parent with stretched anchors would resize the rectangle; keep its size instead.
    if (parent() != syncedParent_) values.sizeDelta = syncedSize_ - parentRect.size() * (anchorMax_ - anchorMin_);
    const glm::vec2 local(localPosition());
    // A local position other than the one Sync last wrote came from outside, so it is turned back
    // into an offset from the anchors.
    if (local != writtenLocal_) values.anchoredPosition = local - AnchorReference(parentRect);
    return values;
}

glm::vec3 RectTransform::SyncedLocalPosition() const {
    const Rect parentRect = ParentRect();
    return {AnchorReference(parentRect) + Reconciled(parentRect).anchoredPosition, localPosition().z};
}

void RectTransform::Sync() {
    const Rect parentRect = ParentRect();
    const Values values = Reconciled(parentRect);
    // The change is noted before the fields are overwritten, while the old values are still there
    // to compare.
    if (values.anchoredPosition != anchoredPosition_ || values.sizeDelta != sizeDelta_) NoteChange();
    anchoredPosition_ = values.anchoredPosition;
    sizeDelta_ = values.sizeDelta;
    const glm::vec3 local = localPosition();
    const glm::vec2 wanted = AnchorReference(parentRect) + anchoredPosition_;
    // Only x and y follow from the anchors; z belongs to the Transform and is passed through.
    if (wanted != glm::vec2(local)) setLocalPosition({wanted, local.z});
    // Reconciled compares against this exactly, so it has to be the very value given to
    // setLocalPosition.
    writtenLocal_ = wanted;
    synced_ = true;
    // This pointer is only compared with the current parent, not followed.
    syncedParent_ = parent();
    syncedSize_ = SizeIn(parentRect, sizeDelta_);
}

template <class Change>
void RectTransform::Modify(Change change) {
    // Takes in pending Transform writes first. Otherwise the second Sync would still see them as
    // new and replace an anchoredPosition set by the change.
    Sync();
    change();
    NoteChange();
    Sync();
}

glm::vec2 RectTransform::anchorMin() const { return anchorMin_; }
glm::vec2 RectTransform::anchorMax() const { return anchorMax_; }
glm::vec2 RectTransform::pivot() const { return pivot_; }

// Unlike the anchors and pivot, this and sizeDelta can be altered by Transform writes, so they are
// read through Reconciled.
glm::vec2 RectTransform::anchoredPosition() const { return Reconciled(ParentRect()).anchoredPosition; }

glm::vec2 RectTransform::sizeDelta() const { return Reconciled(ParentRect()).sizeDelta; }

void RectTransform::setAnchorMin(const glm::vec2& value) {
    Modify([&] { anchorMin_ = value; });
}
void RectTransform::setAnchorMax(const glm::vec2& value) {
    Modify([&] { anchorMax_ = value; });
}
void RectTransform::setAnchors(const glm::vec2& min, const glm::vec2& max) {
    Modify([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::setPivot(const glm::vec2& value) {
    Modify([&] { pivot_ = value; });
}
void RectTransform::setAnchoredPosition(const glm::vec2& value) {
    Modify([&] { anchoredPosition_ = value; });
}
void RectTransform::setSizeDelta(const glm::vec2& value) {
    Modify([&] { sizeDelta_ = value; });
}

Rect RectTransform::rect() const {
    const Rect parentRect = ParentRect();
    const glm::vec2 size = SizeIn(parentRect, Reconciled(parentRect).sizeDelta);
    // The pivot is the local origin: a width of 100 with pivot 0.25 runs from -25 to 75.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const Rect parentRect = ParentRect();
    // With a parent 400 wide and anchors 0 to 0.5, the region gives 200, so a size of 300 needs a
    // sizeDelta of 100.
    Modify([&] { sizeDelta_[i] = size - parentRect.size()[i] * (anchorMax_[i] - anchorMin_[i]); });
}

glm::vec2 RectTransform::offsetMin() const {
    const Values values = Reconciled(ParentRect());
    return values.anchoredPosition - values.sizeDelta * pivot_;
}

glm::vec2 RectTransform::offsetMax() const {
    const Values values = Reconciled(ParentRect());
    return values.anchoredPosition + values.sizeDelta * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::setOffsetMin(const glm::vec2& value) {
    // The opposite edge is read before the change, as it depends on the fields about to be
    // overwritten. With that edge at 50 and a new value of -30, sizeDelta becomes 80 and, at pivot
    // 0.5, anchoredPosition becomes 10.
    const glm::vec2 max = offsetMax();
    Modify([&] {
        sizeDelta_ = max - value;
        anchoredPosition_ = value + sizeDelta_ * pivot_;
    });
}

void RectTransform::setOffsetMax(const glm::vec2& value) {
    const glm::vec2 min = offsetMin();
    Modify([&] {
        sizeDelta_ = value - min;
        anchoredPosition_ = min + sizeDelta_ * pivot_;
    });
}

glm::mat4 RectTransform::syncedLocalToWorld() const { return SyncedLocalToWorld(*this); }

// Recurses up to the root, so unsynced ancestors count as well, and changes none of them.
glm::mat4 RectTransform::SyncedLocalToWorld(const Transform& transform) {
    // Transform::localToWorldMatrix, with each rectangle's local position as Sync would write it.
    const auto* rect = transform.As<RectTransform>();
    const glm::vec3 position = rect ? rect->SyncedLocalPosition() : transform.localPosition();
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(transform.localRotation()) *
                            glm::scale(glm::mat4(1.0f), transform.localScale());
    const Transform* parentTransform = transform.parent();
    return parentTransform ? SyncedLocalToWorld(*parentTransform) * local : local;
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
    const glm::mat4 world = syncedLocalToWorld();
    const Rect r = rect();
    // Uses the raw position and size, not the sorted min and max, so with a negative width the
    // left corners lie to the right.
    const glm::vec2 lo = r.position(), hi = r.position() + r.size();
    const auto at = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

void RectTransform::SetAnchorsAndPivotKeepingWorldPosition(const glm::vec2& newAnchorMin,
                                                           const glm::vec2& newAnchorMax,
                                                           const glm::vec2& newPivot) {
    // The fields are read directly below, so pending Transform writes have to be in them first.
    Sync();
    const Rect parentRect = ParentRect();
    const glm::vec2 size = SizeIn(parentRect, sizeDelta_);
    // Where the new pivot point lies now, in the parent's space: the rectangle's local frame is
    // scaled and turned about the old pivot.
    const glm::vec2 pivotShift = (newPivot - pivot_) * size;
    const glm::vec3 shifted = glm::vec3(localPosition()) +
                              localRotation() * (localScale() * glm::vec3(pivotShift, 0.0f));
    anchorMin_ = newAnchorMin;
    anchorMax_ = newAnchorMax;
    pivot_ = newPivot;
    // Removes the new anchor region from the old size, so the rectangle keeps its dimensions.
    sizeDelta_ = size - parentRect.size() * (anchorMax_ - anchorMin_);
    anchoredPosition_ = glm::vec2(shifted) - AnchorReference(parentRect);
    setLocalPosition({glm::vec2(shifted), localPosition().z});
    Sync();
}

void RectTransform::CopyLocalFrom(const Transform& other) {
    Transform::CopyLocalFrom(other);
    if (const auto* rect = other.As<RectTransform>()) {
        anchorMin_ = rect->anchorMin_;
        anchorMax_ = rect->anchorMax_;
        pivot_ = rect->pivot_;
        anchoredPosition_ = rect->anchoredPosition_;
        sizeDelta_ = rect->sizeDelta_;
    }
    // Makes the stored values win at the next Sync, whatever local position the Transform holds by
    // then.
    synced_ = false;
}

CASEBOOK_REGISTER_COMPONENT(RectTransform)

}  // namespace engine

#pragma once
// RectTransform: the transform of a UI element, a rectangle placed inside its parent's rectangle.
//
// The rectangle is anchored to a region of the parent's rectangle (anchorMin..anchorMax, 0..1 of
// the parent's size); its size is that region's size plus sizeDelta, and its pivot (0..1 of its
// own size) stands at the pivot-weighted point of the anchor region plus anchoredPosition. Scale
// and z rotation are the Transform's local scale and rotation, applied about the pivot. Under an
// overlay canvas world units are screen pixels (origin bottom left), so the world corners are
// screen corners. A parent without a rectangle counts as a zero-size rectangle at its origin.
//
// The Transform's local position mirrors the rectangle. A local or world position written through
// the Transform (SetParent keeping the world position, setPosition) counts for anchoredPosition,
// and a new parent keeps the rectangle's size: reads answer as if these changes were taken in,
// and they are taken in (the Transform brought in line) at the next write or Sync; once a frame
// the UI system syncs the rectangles it draws whose transform, or whose parent's rectangle, changed.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Transform {
public:
    static constexpr ComponentKind kKind = ComponentKind::RectTransform;
    using KindFamily = RectTransform;
    RectTransform() { AddKind(kKind); }

    enum class Axis { Horizontal, Vertical };

    static void Describe(Fields<RectTransform>& f);

    glm::vec2 anchorMin() const;
    glm::vec2 anchorMax() const;
    glm::vec2 pivot() const;
    glm::vec2 anchoredPosition() const;
    glm::vec2 sizeDelta() const;
    void setAnchorMin(const glm::vec2& value);
    void setAnchorMax(const glm::vec2& value);
    void setAnchors(const glm::vec2& min, const glm::vec2& max);
    void setPivot(const glm::vec2& value);
    void setAnchoredPosition(const glm::vec2& value);
    void setAnchoredPositionX(float x) { setAnchoredPosition({x, anchoredPosition().y}); }
    void setAnchoredPositionY(float y) { setAnchoredPosition({anchoredPosition().x, y}); }
    void setSizeDelta(const glm::vec2& value);

    /// The lower-left corner (relative to the pivot) and the size, in local units.
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    /// Sets the width or height, whatever the anchors (sizeDelta absorbs the anchor region).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// The lower-left and upper-right edges relative to the anchors' corners.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void setOffsetMin(const glm::vec2& value);
    void setOffsetMax(const glm::vec2& value);

    /// Bottom left, top left, top right, bottom right, in world units.
    std::array<glm::vec3, 4> worldCorners() const;
    /// Changes anchors and pivot while the rectangle stays where it is on screen.
    void SetAnchorsAndPivotKeepingWorldPosition(const glm::vec2& anchorMin, const glm::vec2& anchorMax,
                                                const glm::vec2& pivot);
    /// The local-to-world matrix as it will be once every rectangle of the parent chain is synced.
    glm::mat4 syncedLocalToWorld() const;
    /// Takes the Transform's changes in and brings its local position in line (see the header).
    void Sync();

    void CopyLocalFrom(const Transform& other) override;

private:
    struct Values {
        glm::vec2 anchoredPosition;
        glm::vec2 sizeDelta;
    };
    /// anchoredPosition and sizeDelta with the Transform's changes taken in, leaving them untaken.
    Values Reconciled(const Rect& parentRect) const;
    glm::vec3 SyncedLocalPosition() const;
    static glm::mat4 SyncedLocalToWorld(const Transform& transform);
    Rect ParentRect() const;
    glm::vec2 AnchorReference(const Rect& parentRect) const;
    glm::vec2 SizeIn(const Rect& parentRect, const glm::vec2& sizeDelta) const;
    template <class Change>
    void Modify(Change change);

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};

    bool synced_ = false;
    glm::vec2 writtenLocal_{0.0f};
    const Transform* syncedParent_ = nullptr;
    glm::vec2 syncedSize_{0.0f};
};

}  // namespace engine

#pragma once
// UiSystem: the UI pass of the engine. It keeps the enabled canvases, walks them in draw order
// into UiElements (screen corners, group alpha, masks), hit-tests the pointer against them and
// routes pointer events (see PointerEvents.h).
//
// Draw order: world-space canvases first, then overlay canvases by sortingOrder (ties in the
// order they were enabled); inside a canvas, parents before children and siblings in order, so
// the last sibling is drawn on top. A hit test walks that order backwards and takes the first
// active, enabled raycast-target graphic that contains the point, is not below a canvas group
// that blocks no raycasts, and lies inside every mask above it.
//
// Frame step 3 (Pointer): the elements are rebuilt, then the frame's pointer device events are
// handled in order, then, while the pointer is down (always, for a mouse), the hover is updated
// for elements that moved under a still pointer. Only the first pointer is followed.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

class UiSystem : public EngineSystem {
public:
    void Pointer() override;

    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);

    /// Rebuilds the elements from the canvases as they stand now.
    void Rebuild();
    /// The elements of the last rebuild, in draw order.
    const std::vector<UiElement>& elements() const { return elements_; }
    const std::vector<UiClip>& clips() const { return clips_; }
    /// The topmost pointer target at a screen point in the last rebuild, or none.
    const UiElement* HitTest(const glm::vec2& screenPoint) const;
    /// Rebuilds, then hit-tests: the graphic's object, or none.
    GameObject* RaycastNow(const glm::vec2& screenPoint);

    /// true: a touch screen (no hover while lifted; up then exit on release). false: a mouse.
    bool touchMode = true;

    glm::vec2 pointerPosition() const { return pointer_.position; }
    bool IsPointerDown() const { return pointer_.pressed; }
    /// Whether the pointer is over `object` or one of its children (the hovered chain).
    bool IsPointerOver(const GameObject* object) const;
    /// The object that took the current press, or none.
    GameObject* pressedObject() const { return press_.get(); }
    /// The topmost element under the pointer at the last update, or none.
    GameObject* hoveredObject() const { return hoveredHit_.get(); }

    /// Screen corners of a rectangle the way the UI pass sees them (overlay or world canvas).
    static std::array<glm::vec2, 4> ScreenCorners(const RectTransform& rect);
    static bool QuadContains(const std::array<glm::vec2, 4>& quad, const glm::vec2& point);

private:
    struct Walk {
        glm::mat4 toScreen;
        float alpha;
        bool blocks;
        int hitClip;
        int drawClip;
    };
    void Collect(Canvas& canvas);
    void CollectObject(GameObject& object, const Walk& parent, Canvas& canvas);
    bool InsideClips(int clip, const glm::vec2& point) const;

    void HandleDown(const glm::vec2& position);
    void HandleMove(const glm::vec2& position);
    void HandleUp(const glm::vec2& position);
    void UpdateHover();
    void SetHovered(GameObject* hit);
    PointerEventData EventData() const;

    std::vector<Canvas*> canvases_;
    std::vector<UiElement> elements_;
    std::vector<UiClip> clips_;

    PointerEventData pointer_;
    bool pointerKnown_ = false;
    Ref<GameObject> hoveredHit_;
    std::vector<Ref<GameObject>> hovered_;  // the hovered chain, hit element first
    Ref<GameObject> press_;
};

}  // namespace engine

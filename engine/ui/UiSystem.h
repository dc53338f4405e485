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
// The elements are kept from pass to pass and built again only when the hierarchy, activity,
// the root canvases or their order change (see UiElementList.h).
//
// Frame step 3 (Pointer): the elements are brought up to date, then the frame's pointer device
// events are handled in order, then, for every pointer that is down (always, for a mouse), the
// hover is updated for elements that moved under a still pointer. Each pointer id (each finger)
// has its own hover, press and drag; the queries below answer for pointer 0, the primary touch,
// unless given another id.
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiElementList.h"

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

    /// Brings the elements up to date with the canvases as they stand now.
    void Refresh();
    /// Throws the kept elements away and builds them again from the canvases.
    void Rebuild();
    /// The elements of the last refresh, in draw order.
    const std::vector<UiElement>& elements() const { return list_.elements(); }
    const std::vector<UiClip>& clips() const { return list_.clips(); }
    /// The topmost pointer target at a screen point in the last refresh, or none.
    const UiElement* HitTest(const glm::vec2& screenPoint) const;
    /// Refreshes, then hit-tests: the graphic's object, or none.
    GameObject* RaycastNow(const glm::vec2& screenPoint);

    /// true: a touch screen (no hover while lifted; up then exit on release). false: a mouse.
    bool touchMode = true;

    glm::vec2 pointerPosition(int pointerId = 0) const;
    bool IsPointerDown(int pointerId = 0) const;
    /// Whether any pointer is over `object` or one of its children (its hovered chain).
    bool IsPointerOver(const GameObject* object) const;
    /// The object that took the pointer's current press, or none.
    GameObject* pressedObject(int pointerId = 0) const;
    /// The object a drag of the pointer is moving, or none.
    GameObject* draggedObject(int pointerId = 0) const;
    /// The topmost element under the pointer at the last update, or none.
    GameObject* hoveredObject(int pointerId = 0) const;

    /// Screen corners of a rectangle the way the UI pass sees them (overlay or world canvas).
    static std::array<glm::vec2, 4> ScreenCorners(const RectTransform& rect);
    static bool QuadContains(const std::array<glm::vec2, 4>& quad, const glm::vec2& point);

private:
    bool InsideClips(int clip, const glm::vec2& point) const;

    struct PointerState {
        PointerEventData data;  // position, press position, id, pressed, dragging
        bool known = false;
        Ref<GameObject> hoveredHit;
        std::vector<Ref<GameObject>> hovered;  // the hovered chain, hit element first
        Ref<GameObject> press;
        Ref<GameObject> drag;  // the drag handler found at the press, then the one dragging
    };
    const PointerState* Find(int pointerId) const;
    void HandleDown(PointerState& pointer, const glm::vec2& position);
    void HandleMove(PointerState& pointer, const glm::vec2& position);
    void HandleUp(PointerState& pointer, const glm::vec2& position);
    void MoveTo(PointerState& pointer, const glm::vec2& position);
    void TrackDrag(PointerState& pointer);
    void UpdateHover(PointerState& pointer);
    void SetHovered(PointerState& pointer, GameObject* hit);
    PointerEventData EventData(const PointerState& pointer) const;

    std::vector<Canvas*> canvases_;
    UiElementList list_;

    std::map<int, PointerState> pointers_;  // by pointer id
};

}  // namespace engine

/*
 * Turns the frame's down, move and up events into enter, exit, press, click and drag calls on
 * components, using the element list that UiElementList keeps. Pointer refreshes that list once,
 * then passes each event to its handler, which records the position first and updates the hover
 * next, because presses and clicks are decided from the hovered object. Objects remembered from
 * one event to the next are held in Ref members of the pointer's state, and calls to components go
 * through Send, which keeps one failing handler from stopping the others.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }

// A component that is not a Behaviour has no enabled state to ask about, so it counts as active.
bool IsActiveHandler(Component* component) {
    const auto* behaviour = component->As<Behaviour>();
    return !behaviour || behaviour->IsActiveAndEnabled();
}

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<Handler*>(c.get()) && IsActiveHandler(c.get())) return true;
    return false;
}

// The search starts at `from` itself, so an object with its own active handler wins over its
// parents. A null `from` gives null, which lets callers pass an empty hover straight in.
template <class Handler>
GameObject* FindUp(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (HasHandler<Handler>(*o)) return o;
    return nullptr;
}

template <class Handler, class Call>
void Send(GameObject* object, const Call& call) {
    if (!IsAlive(object)) return;
    // The pointers are copied first because a handler may add or remove components, which would
    // upset a walk over the object's own list.
    std::vector<Component*> components;
    for (const auto& c : object->components()) components.push_back(c.get());
    for (Component* c : components) {
        auto* handler = dynamic_cast<Handler*>(c);
        if (!handler || !IsAlive(c) || !IsActiveHandler(c)) continue;
        // A std::exception from one handler is logged and the loop goes on to the next component.
        // Anything thrown that does not derive from it passes through to the caller.
        try {
            call(*handler);
        } catch (const std::exception& e) {
            Log::Error("pointer handler on '" + object->name() + "' failed: " + e.what());
        }
    }
}

}  // namespace

// A canvas is stored once, at the place where it first registered. The order matters because
// canvases with equal sortingOrder are drawn in it; one that unregisters and registers again moves
// to the end. The pointers are not owned, so a canvas has to unregister before it goes away.
void UiSystem::RegisterCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::UnregisterCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

void UiSystem::Refresh() { list_.Refresh(canvases_); }

void UiSystem::Rebuild() { list_.Rebuild(canvases_); }

// Each cross product tells on which side of one edge the point lies; inside, no two signs differ,
// whichever way the corners wind. For corners (0,0), (0,1), (1,1), (1,0) the point (0.5,0.5) gives
// -0.5 four times and is inside, while (2,0.5) gives -2 for the first edge and +1 for the third
// and is outside. A point on an edge gives a zero, which counts for neither sign, so it is inside.
// A quad collapsed to a point gives only zeros and contains nothing.
bool UiSystem::QuadContains(const std::array<glm::vec2, 4>& q, const glm::vec2& p) {
    const float s0 = Cross(q[1] - q[0], p - q[0]);
    const float s1 = Cross(q[2] - q[1], p - q[1]);
    const float s2 = Cross(q[3] - q[2], p - q[2]);
    const float s3 = Cross(q[0] - q[3], p - q[3]);
    const bool negative = s0 < 0 || s1 < 0 || s2 < 0 || s3 < 0;
    const bool positive = s0 > 0 || s1 > 0 || s2 > 0 || s3 > 0;
    return negative != positive;
}

// Follows the parent links from the innermost mask outwards, and one miss is enough to fail. An
// element without a mask has clip -1, so the loop does not run and the point passes.
bool UiSystem::InsideClips(int clip, const glm::vec2& point) const {
    const std::vector<UiClip>& clips = list_.clips();
    for (; clip >= 0; clip = clips[static_cast<std::size_t>(clip)].parent)
        if (!QuadContains(clips[static_cast<std::size_t>(clip)].quad, point)) return false;
    return true;
}

const UiElement* UiSystem::HitTest(const glm::vec2& point) const {
    const std::vector<UiElement>& elements = list_.elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const UiElement& e = *it;
        if (!e.target || !e.bounds.Contains(point)) continue;
        // For a turned element the bounds are only a first filter: a square of side 10 turned by
        // 45 degrees has bounds about 14.1 wide, whose corners lie outside the square.
        if (!e.axisAligned && !QuadContains(e.screen, point)) continue;
        if (e.bounds.width <= 0.0f || e.bounds.height <= 0.0f) continue;
        if (!InsideClips(e.hitClip, point)) continue;
        // Removed or switched off since the rebuild: look further down.
        if (!e.life || !e.life->object || !e.graphic->IsActiveAndEnabled()) continue;
        return &e;
    }
    return nullptr;
}

GameObject* UiSystem::RaycastNow(const glm::vec2& point) {
    // This can rebuild the element list, so a UiElement pointer from an earlier HitTest must not
    // be used after it.
    Refresh();
    const UiElement* hit = HitTest(point);
    return hit ? hit->graphic->gameObject() : nullptr;
}

std::array<glm::vec2, 4> UiSystem::ScreenCorners(const RectTransform& rect) {
    // Outside a world-space canvas the local-to-world matrix already serves as the screen matrix.
    // Inside one the main camera's matrix is applied on top; with no main camera the corners stay
    // in world coordinates.
    glm::mat4 toScreen = rect.syncedLocalToWorld();
    if (const Canvas* canvas = rect.GetComponentInParent<Canvas>();
        canvas && canvas->renderMode == CanvasRenderMode::WorldSpace)
        if (const Camera* camera = Camera::main()) toScreen = camera->worldToScreenMatrix() * toScreen;
    return UiElementList::Corners(toScreen, rect.rect());
}

// --- pointer ------------------------------------------------------------------------------------

void UiSystem::Pointer() {
    Refresh();
    for (const DeviceEvent& event : Engine::Current().devices().frame()) {
        const glm::vec2 position(event.x, event.y);
        // The first event of an id creates its state. Entries of a std::map stay in place when
        // others are added, so the reference holds through the handlers.
        PointerState& pointer = pointers_[event.pointerId];
        pointer.data.pointerId = event.pointerId;
        switch (event.kind) {
            case DeviceEventKind::PointerDown: HandleDown(pointer, position); break;
            case DeviceEventKind::PointerMove: HandleMove(pointer, position); break;
            case DeviceEventKind::PointerUp: HandleUp(pointer, position); break;
            default: break;
        }
    }
    // An event of another kind also creates a state but gives it no position; `known` keeps such a
    // pointer from being hit-tested at its default position.
    for (auto& [id, pointer] : pointers_)
        if (pointer.known && (!touchMode || pointer.data.pressed)) UpdateHover(pointer);
}

const UiSystem::PointerState* UiSystem::Find(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

glm::vec2 UiSystem::pointerPosition(int pointerId) const {
    const PointerState* pointer = Find(pointerId);
    return pointer ? pointer->data.position : glm::vec2(0.0f);
}

bool UiSystem::IsPointerDown(int pointerId) const {
    const PointerState* pointer = Find(pointerId);
    return pointer && pointer->data.pressed;
}

GameObject* UiSystem::pressedObject(int pointerId) const {
    const PointerState* pointer = Find(pointerId);
    return pointer ? pointer->press.get() : nullptr;
}

GameObject* UiSystem::draggedObject(int pointerId) const {
    const PointerState* pointer = Find(pointerId);
    return pointer && pointer->data.dragging ? pointer->drag.get() : nullptr;
}

GameObject* UiSystem::hoveredObject(int pointerId) const {
    const PointerState* pointer = Find(pointerId);
    return pointer ? pointer->hoveredHit.get() : nullptr;
}

// Returns a snapshot, so the data a handler receives does not change when later code alters the
// pointer's state.
PointerEventData UiSystem::EventData(const PointerState& pointer) const {
    PointerEventData data = pointer.data;
    data.hit = pointer.hoveredHit.get();
    data.pointerPress = pointer.press.get();
    return data;
}

void UiSystem::MoveTo(PointerState& pointer, const glm::vec2& position) {
    // The first event has no earlier position to measure from, so its delta is zero instead of a
    // jump from the default position.
    pointer.data.delta = pointer.known ? position - pointer.data.position : glm::vec2(0.0f);
    pointer.data.position = position;
    pointer.known = true;
}

namespace {

/// The nearest object from `from` up with an active drag handler that accepts drags.
GameObject* FindDragTarget(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        for (const auto& c : o->components()) {
            const auto* handler = dynamic_cast<const IDragHandler*>(c.get());
            if (handler && IsActiveHandler(c.get()) && handler->AcceptsDrag()) return o;
        }
    return nullptr;
}

}  // namespace

void UiSystem::HandleDown(PointerState& pointer, const glm::vec2& position) {
    // A second down without an up between them first ends the old press at its last position, so
    // its handlers still get their release and drag end.
    if (pointer.data.pressed) HandleUp(pointer, pointer.data.position);
    MoveTo(pointer, position);
    UpdateHover(pointer);
    pointer.data.pressed = true;
    pointer.data.pressPosition = position;
    GameObject* hit = pointer.hoveredHit.get();
    GameObject* target = FindUp<IPointerDownHandler>(hit);
    // The press belongs to the nearest down handler, else the nearest click handler, else the
    // nearest up handler. Only a down handler is called now; the others wait for the release.
    pointer.press.reset(target ? target : FindUp<IPointerClickHandler>(hit));
    if (!pointer.press) pointer.press.reset(FindUp<IPointerUpHandler>(hit));
    pointer.drag.reset(FindDragTarget(hit));
    if (target) {
        const PointerEventData data = EventData(pointer);
        Send<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    }
}

void UiSystem::HandleMove(PointerState& pointer, const glm::vec2& position) {
    MoveTo(pointer, position);
    if (touchMode && !pointer.data.pressed) return;
    UpdateHover(pointer);
    TrackDrag(pointer);
}

void UiSystem::TrackDrag(PointerState& pointer) {
    if (!pointer.data.pressed || !pointer.drag) return;
    if (!pointer.data.dragging) {
        const glm::vec2 moved = pointer.data.position - pointer.data.pressPosition;
        // Squared lengths are compared, which saves a square root. A move of (3,4) gives 25, so it
        // starts a drag for any threshold up to and including 5.
        if (glm::dot(moved, moved) < kDragThreshold * kDragThreshold) return;
        pointer.data.dragging = true;
        const PointerEventData data = EventData(pointer);
        Send<IBeginDragHandler>(pointer.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // The drag takes the press over: the element pressed first hears no release.
        if (pointer.press.get() != pointer.drag.get()) pointer.press.reset();
    }
    // Built again because the press may just have been dropped, which changes pointerPress. The
    // event that begins a drag also delivers its first OnDrag.
    const PointerEventData data = EventData(pointer);
    Send<IDragHandler>(pointer.drag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void UiSystem::HandleUp(PointerState& pointer, const glm::vec2& position) {
    // Compared before MoveTo overwrites the old position. A release that carries movement still
    // counts as a drag step and can even begin the drag.
    const bool moved = pointer.known && position != pointer.data.position;
    MoveTo(pointer, position);
    if (!touchMode || pointer.data.pressed) UpdateHover(pointer);
    if (moved) TrackDrag(pointer);
    // Read after TrackDrag, which may have handed the press over to another object; then neither
    // up nor click is sent.
    GameObject* pressed = pointer.press.get();
    pointer.data.pressed = false;
    if (pressed) {
        const PointerEventData data = EventData(pointer);
        Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // A click needs the press and the release to lead up to the same click handler. Pressing a
        // button's label and releasing on its icon therefore clicks the button.
        GameObject* clickTarget = FindUp<IPointerClickHandler>(pointer.hoveredHit.get());
        if (clickTarget && clickTarget == FindUp<IPointerClickHandler>(pressed))
            Send<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (pointer.data.dragging) {
        const PointerEventData data = EventData(pointer);
        // Cleared after the copy, so OnEndDrag receives dragging as true while draggedObject
        // already answers none.
        pointer.data.dragging = false;
        Send<IEndDragHandler>(pointer.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    pointer.press.reset();
    pointer.drag.reset();
    if (touchMode) SetHovered(pointer, nullptr);
}

void UiSystem::UpdateHover(PointerState& pointer) {
    const UiElement* hit = HitTest(pointer.data.position);
    SetHovered(pointer, hit ? hit->graphic->gameObject() : nullptr);
}

void UiSystem::SetHovered(PointerState& pointer, GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = hit; o; o = o->parent()) chain.emplace_back(o);
    const auto contains = [](const std::vector<Ref<GameObject>>& list, const GameObject* object) {
        return std::any_of(list.begin(), list.end(), [object](const Ref<GameObject>& r) { return r.get() == object; });
    };
    // The new hover is stored before any handler runs, so handlers that query it see the new
    // state, and the loops below walk local lists. Moving from child B to its sibling C sends exit
    // to B and enter to C; their shared parent is in both chains and hears nothing.
    const std::vector<Ref<GameObject>> previous = std::move(pointer.hovered);
    pointer.hovered = chain;
    pointer.hoveredHit.reset(hit);
    const PointerEventData data = EventData(pointer);
    for (const Ref<GameObject>& old : previous)
        if (old && !contains(chain, old.get()))
            Send<IPointerExitHandler>(old.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (const Ref<GameObject>& now : chain)
        if (now && !contains(previous, now.get()))
            Send<IPointerEnterHandler>(now.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

bool UiSystem::IsPointerOver(const GameObject* object) const {
    if (!object) return false;
    for (const auto& [id, pointer] : pointers_)
        if (std::any_of(pointer.hovered.begin(), pointer.hovered.end(), [object](const Ref<GameObject>& r) { return r.get() == object; }))
            return true;
    return false;
}

}  // namespace engine

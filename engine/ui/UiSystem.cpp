#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

glm::mat4 LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1.0f), t.localScale());
}

std::array<glm::vec2, 4> Corners(const glm::mat4& toScreen, const Rect& r) {
    const glm::vec2 lo = r.position(), hi = r.position() + r.size();
    const auto at = [&](float x, float y) { return glm::vec2(toScreen * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

Rect Bounds(const std::array<glm::vec2, 4>& quad) {
    glm::vec2 lo = quad[0], hi = quad[0];
    for (const glm::vec2& p : quad) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::FromMinMax(lo, hi);
}

float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }

bool IsActiveHandler(Component* component) {
    const auto* behaviour = dynamic_cast<Behaviour*>(component);
    return !behaviour || behaviour->IsActiveAndEnabled();
}

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<Handler*>(c.get()) && IsActiveHandler(c.get())) return true;
    return false;
}

template <class Handler>
GameObject* FindUp(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (HasHandler<Handler>(*o)) return o;
    return nullptr;
}

template <class Handler, class Call>
void Send(GameObject* object, const Call& call) {
    if (!IsAlive(object)) return;
    std::vector<Component*> components;
    for (const auto& c : object->components()) components.push_back(c.get());
    for (Component* c : components) {
        auto* handler = dynamic_cast<Handler*>(c);
        if (!handler || !IsAlive(c) || !IsActiveHandler(c)) continue;
        try {
            call(*handler);
        } catch (const std::exception& e) {
            Log::Error("pointer handler on '" + object->name() + "' failed: " + e.what());
        }
    }
}

/// Where a canvas's own object starts: its parents' transforms, seen through the camera for a
/// world-space canvas. Returns false when the canvas cannot be seen (no camera).
bool CanvasRoot(const Canvas& canvas, glm::mat4& toScreen) {
    const GameObject* parent = canvas.gameObject()->parent();
    const glm::mat4 parentWorld = parent ? parent->transform()->localToWorldMatrix() : glm::mat4(1.0f);
    if (canvas.renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
        toScreen = parentWorld;
        return true;
    }
    const Camera* camera = Camera::main();
    if (!camera) return false;
    toScreen = camera->worldToScreenMatrix() * parentWorld;
    return true;
}

}  // namespace

void UiSystem::RegisterCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::UnregisterCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

void UiSystem::Rebuild() {
    elements_.clear();
    clips_.clear();
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases_)
        if (IsAlive(canvas) && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool aWorld = a->renderMode == CanvasRenderMode::WorldSpace;
        const bool bWorld = b->renderMode == CanvasRenderMode::WorldSpace;
        if (aWorld != bWorld) return aWorld;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSerial() < b->enableSerial();
    });
    for (Canvas* canvas : roots) Collect(*canvas);
}

void UiSystem::Collect(Canvas& canvas) {
    canvas.RefreshRect();
    Walk walk{glm::mat4(1.0f), 1.0f, true, -1, -1};
    if (!CanvasRoot(canvas, walk.toScreen)) return;
    CollectObject(*canvas.gameObject(), walk, canvas);
}

void UiSystem::CollectObject(GameObject& object, const Walk& parent, Canvas& canvas) {
    if (!object.activeSelf()) return;
    // One pass over the components: canvases, groups, masks and graphics.
    const Mask* mask = nullptr;
    Walk walk = parent;
    const std::size_t firstGraphic = elements_.size();
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (const auto* nested = dynamic_cast<const Canvas*>(c)) {
            if (nested != &canvas && !nested->enabled()) return elements_.resize(firstGraphic);
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(c)) {
            if (!group->enabled()) continue;
            if (group->ignoreParentGroups) walk.alpha = 1.0f, walk.blocks = true;
            walk.alpha *= group->alpha();
            walk.blocks = walk.blocks && group->blocksRaycasts;
        } else if (const auto* m = dynamic_cast<const Mask*>(c)) {
            if (m->enabled()) mask = m;
        } else if (auto* graphic = dynamic_cast<Graphic*>(c); graphic && graphic->enabled()) {
            UiElement element;
            element.graphic = graphic;
            element.life = graphic->life();
            elements_.push_back(std::move(element));
        }
    }
    Transform* transform = object.transform();
    auto* rect = dynamic_cast<RectTransform*>(transform);
    if (rect) rect->Sync();
    walk.toScreen = parent.toScreen * LocalMatrix(*transform);
    const Rect localRect = rect ? rect->rect() : Rect{};
    const std::array<glm::vec2, 4> quad = Corners(walk.toScreen, localRect);
    const bool masking = mask != nullptr;
    const Rect bounds = Bounds(quad);
    const bool axisAligned = (quad[0].x == quad[1].x && quad[1].y == quad[2].y) || (quad[0].y == quad[1].y && quad[1].x == quad[2].x);
    for (std::size_t i = firstGraphic; i < elements_.size(); ++i) {
        UiElement& element = elements_[i];
        element.canvas = &canvas;
        element.localToScreen = walk.toScreen;
        element.screen = quad;
        element.bounds = bounds;
        element.axisAligned = axisAligned;
        element.alpha = walk.alpha;
        element.blocksRaycasts = walk.blocks;
        element.target = walk.blocks && element.graphic->raycastTarget();
        element.drawn = !masking || mask->showMaskGraphic;
        element.hitClip = walk.hitClip;
        element.drawClip = element.graphic->maskable() ? walk.drawClip : -1;
    }
    if (masking) {
        UiClip clip;
        clip.quad = quad;
        clip.bounds = walk.hitClip >= 0 ? Rect::Intersect(Bounds(quad), clips_[walk.hitClip].bounds) : Bounds(quad);
        clip.parent = walk.hitClip;
        clips_.push_back(clip);
        walk.hitClip = walk.drawClip = static_cast<int>(clips_.size()) - 1;
    }
    for (int i = 0; i < object.childCount(); ++i) CollectObject(*object.child(i), walk, canvas);
}

bool UiSystem::QuadContains(const std::array<glm::vec2, 4>& q, const glm::vec2& p) {
    const float s0 = Cross(q[1] - q[0], p - q[0]);
    const float s1 = Cross(q[2] - q[1], p - q[1]);
    const float s2 = Cross(q[3] - q[2], p - q[2]);
    const float s3 = Cross(q[0] - q[3], p - q[3]);
    const bool negative = s0 < 0 || s1 < 0 || s2 < 0 || s3 < 0;
    const bool positive = s0 > 0 || s1 > 0 || s2 > 0 || s3 > 0;
    return negative != positive;
}

bool UiSystem::InsideClips(int clip, const glm::vec2& point) const {
    for (; clip >= 0; clip = clips_[static_cast<std::size_t>(clip)].parent)
        if (!QuadContains(clips_[static_cast<std::size_t>(clip)].quad, point)) return false;
    return true;
}

const UiElement* UiSystem::HitTest(const glm::vec2& point) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        const UiElement& e = *it;
        if (!e.target || !e.bounds.Contains(point)) continue;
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
    Rebuild();
    const UiElement* hit = HitTest(point);
    return hit ? hit->graphic->gameObject() : nullptr;
}

std::array<glm::vec2, 4> UiSystem::ScreenCorners(const RectTransform& rect) {
    glm::mat4 toScreen = rect.syncedLocalToWorld();
    if (const Canvas* canvas = rect.GetComponentInParent<Canvas>();
        canvas && canvas->renderMode == CanvasRenderMode::WorldSpace)
        if (const Camera* camera = Camera::main()) toScreen = camera->worldToScreenMatrix() * toScreen;
    return Corners(toScreen, rect.rect());
}

// --- pointer ------------------------------------------------------------------------------------

void UiSystem::Pointer() {
    Rebuild();
    for (const DeviceEvent& event : Engine::Current().devices().frame()) {
        const glm::vec2 position(event.x, event.y);
        PointerState& pointer = pointers_[event.pointerId];
        pointer.data.pointerId = event.pointerId;
        switch (event.kind) {
            case DeviceEventKind::PointerDown: HandleDown(pointer, position); break;
            case DeviceEventKind::PointerMove: HandleMove(pointer, position); break;
            case DeviceEventKind::PointerUp: HandleUp(pointer, position); break;
            default: break;
        }
    }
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

PointerEventData UiSystem::EventData(const PointerState& pointer) const {
    PointerEventData data = pointer.data;
    data.hit = pointer.hoveredHit.get();
    data.pointerPress = pointer.press.get();
    return data;
}

void UiSystem::MoveTo(PointerState& pointer, const glm::vec2& position) {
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
    if (pointer.data.pressed) HandleUp(pointer, pointer.data.position);
    MoveTo(pointer, position);
    UpdateHover(pointer);
    pointer.data.pressed = true;
    pointer.data.pressPosition = position;
    GameObject* hit = pointer.hoveredHit.get();
    GameObject* target = FindUp<IPointerDownHandler>(hit);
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
        if (glm::dot(moved, moved) < kDragThreshold * kDragThreshold) return;
        pointer.data.dragging = true;
        const PointerEventData data = EventData(pointer);
        Send<IBeginDragHandler>(pointer.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // The drag takes the press over: the element pressed first hears no release.
        if (pointer.press.get() != pointer.drag.get()) pointer.press.reset();
    }
    const PointerEventData data = EventData(pointer);
    Send<IDragHandler>(pointer.drag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void UiSystem::HandleUp(PointerState& pointer, const glm::vec2& position) {
    const bool moved = pointer.known && position != pointer.data.position;
    MoveTo(pointer, position);
    if (!touchMode || pointer.data.pressed) UpdateHover(pointer);
    if (moved) TrackDrag(pointer);
    GameObject* pressed = pointer.press.get();
    pointer.data.pressed = false;
    if (pressed) {
        const PointerEventData data = EventData(pointer);
        Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* clickTarget = FindUp<IPointerClickHandler>(pointer.hoveredHit.get());
        if (clickTarget && clickTarget == FindUp<IPointerClickHandler>(pressed))
            Send<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (pointer.data.dragging) {
        const PointerEventData data = EventData(pointer);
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

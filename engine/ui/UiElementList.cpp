/*
 * Flattens the active canvases and their objects into arrays in draw order and keeps each
 * graphic's screen rectangle, alpha and clips current. Refresh picks between two paths: a rebuild
 * walks the trees and records nodes, elements, groups and clips, while an ordinary pass only
 * places the nodes already recorded. Parents are stored before their children, and outer clips
 * before inner ones, so one pass by index finds the values it depends on already up to date. The
 * nodes keep raw pointers into the object tree, so a changed hierarchy serial forces a rebuild.
 */
#include "engine/ui/UiElementList.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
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

Rect Bounds(const std::array<glm::vec2, 4>& quad) {
    glm::vec2 lo = quad[0], hi = quad[0];
    for (const glm::vec2& p : quad) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::FromMinMax(lo, hi);
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

/// Where a canvas's own object starts: its parents' transforms, seen through the camera for a
/// world-space canvas. Returns false when the canvas cannot be seen (no camera).
bool CanvasRoot(const Canvas& canvas, glm::mat4& toScreen) {
    // Starts from the parent, not the canvas's own object: PlaceNode multiplies the object's own
    // matrix on top, and including it here would apply it twice.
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

std::uint64_t WorldHierarchySerial() { return Engine::Current().world().hierarchySerial(); }

}  // namespace

std::array<glm::vec2, 4> UiElementList::Corners(const glm::mat4& toScreen, const Rect& r) {
    const glm::vec2 lo = r.position(), hi = r.position() + r.size();
    const auto at = [&](float x, float y) { return glm::vec2(toScreen * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

std::vector<Canvas*> UiElementList::SortedRoots(const std::vector<Canvas*>& canvases) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases)
        if (IsAlive(canvas) && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool aWorld = a->renderMode == CanvasRenderMode::WorldSpace;
        const bool bWorld = b->renderMode == CanvasRenderMode::WorldSpace;
        // World-space canvases come first whatever their order, so one with order 5 precedes an
        // overlay with order 0. Within a kind, equal orders go by the enable serial.
        if (aWorld != bWorld) return aWorld;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSerial() < b->enableSerial();
    });
    return roots;
}

bool UiElementList::RootsAre(const std::vector<Canvas*>& roots) const {
    return std::equal(roots.begin(), roots.end(), roots_.begin(), roots_.end(),
                      [](const Canvas* canvas, const Root& root) { return canvas == root.canvas; });
}

void UiElementList::Refresh(const std::vector<Canvas*>& canvases) {
    const std::vector<Canvas*> roots = SortedRoots(canvases);
    // The order of these tests matters. PlaceRoots follows the stored canvas pointers, so it may
    // run only once RootsAre has matched them to live canvases; it also renews the root matrices
    // that PlaceNodes reads next. It returns false when a canvas has become visible or unseen,
    // since the nodes of an unseen canvas were not collected.
    if (!built_ || hierarchySerial_ != WorldHierarchySerial() || !RootsAre(roots) || !PlaceRoots())
        return Rebuild(canvases);
    PlaceNodes();
}

void UiElementList::Rebuild(const std::vector<Canvas*>& canvases) {
    roots_.clear();
    nodes_.clear();
    placements_.clear();
    groups_.clear();
    elements_.clear();
    clips_.clear();
    for (Canvas* canvas : SortedRoots(canvases)) roots_.push_back({canvas});
    // Sets the visible flags that the loop below tests; the result does not matter because
    // everything is collected anew.
    PlaceRoots();
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].visible) Collect(*roots_[i].canvas->gameObject(), -1, static_cast<int>(i));
    placements_.resize(nodes_.size());
    hierarchySerial_ = WorldHierarchySerial();
    built_ = true;
    PlaceNodes();
}

bool UiElementList::PlaceRoots() {
    bool sameSight = true;
    for (Root& root : roots_) {
        root.canvas->RefreshRect();
        const bool wasVisible = root.visible;
        root.visible = CanvasRoot(*root.canvas, root.toScreen);
        sameSight = sameSight && root.visible == wasVisible;
    }
    return sameSight;
}

// Mirrors the walk of a canvas tree: an inactive object hides its subtree; a nested canvas that
// is switched off hides its object and subtree; groups apply in component order; the last
// enabled mask of an object clips its children.
void UiElementList::Collect(GameObject& object, int parent, int root) {
    if (!object.activeSelf()) return;
    Canvas* canvas = roots_[static_cast<std::size_t>(root)].canvas;
    Node node;
    node.parent = parent;
    node.root = root;
    // The nearest mask above: the parent's own, or else the one the parent is under. An object's
    // own mask is left out, so it clips the children and not the object's graphics.
    node.clip = parent >= 0 ? nodes_[static_cast<std::size_t>(parent)].ownClip : -1;
    if (node.clip < 0 && parent >= 0) node.clip = nodes_[static_cast<std::size_t>(parent)].clip;
    // Groups and elements of one object lie side by side, from first up to but not including end.
    // The ends are recorded before the children are visited, so the ranges do not mix.
    node.firstGroup = static_cast<std::uint32_t>(groups_.size());
    node.firstElement = static_cast<std::uint32_t>(elements_.size());
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (const auto* nested = c->As<Canvas>()) {
            if (nested != canvas && !nested->enabled()) {
                // Components listed before the canvas may already have been added; cutting back to
                // the start removes them. This object has stored no node or clip yet.
                groups_.resize(node.firstGroup);
                elements_.resize(node.firstElement);
                return;
            }
        } else if (const auto* group = c->As<CanvasGroup>()) {
            if (group->enabled()) groups_.push_back(group);
        } else if (const auto* mask = c->As<Mask>()) {
            if (mask->enabled()) node.mask = mask;
        } else if (auto* graphic = c->As<Graphic>(); graphic && graphic->enabled()) {
            UiElement element;
            element.graphic = graphic;
            element.canvas = canvas;
            element.life = graphic->life();
            elements_.push_back(std::move(element));
        }
    }
    node.groupEnd = static_cast<std::uint32_t>(groups_.size());
    node.elementEnd = static_cast<std::uint32_t>(elements_.size());
    node.transform = object.transform();
    node.rect = node.transform->As<RectTransform>();
    if (node.mask) {
        UiClip clip;
        clip.parent = node.clip;
        clips_.push_back(clip);
        node.ownClip = static_cast<int>(clips_.size()) - 1;
    }
    nodes_.push_back(node);
    // Kept as an index: the recursion below grows nodes_ and could move its entries.
    const int index = static_cast<int>(nodes_.size()) - 1;
    for (int i = 0; i < object.childCount(); ++i) Collect(*object.child(i), index, root);
}

void UiElementList::PlaceNodes() {
    for (std::size_t i = 0; i < nodes_.size(); ++i) PlaceNode(i);
}

void UiElementList::PlaceNode(std::size_t index) {
    Node& node = nodes_[index];
    Placement& placement = placements_[index];
    const Node* parent = node.parent >= 0 ? &nodes_[static_cast<std::size_t>(node.parent)] : nullptr;
    // A canvas's own object is placed every pass: its start (camera, parents) is not tracked.
    const bool due = !parent || parent->moved || !node.placed || node.placedAtChange != node.transform->changeCount();
    // Cleared first, so a skipped node tells its children that nothing changed. If only a
    // grandchild moves, the canvas's own object is recomputed but found equal, its child is
    // skipped, and the grandchild alone is placed.
    node.moved = false;
    if (due) {
        // Runs before the local matrix and the rectangle are read, so both come from the synced
        // state. The change count is stored later still, so a change made by syncing does not make
        // the node due again.
        if (node.rect) node.rect->Sync();
        const glm::mat4& parentToScreen =
            parent ? placements_[static_cast<std::size_t>(node.parent)].toScreen : roots_[static_cast<std::size_t>(node.root)].toScreen;
        const glm::mat4 toScreen = parentToScreen * LocalMatrix(*node.transform);
        const Rect localRect = node.rect ? node.rect->rect() : Rect{};
        node.moved = !node.placed || toScreen != placement.toScreen || !SameRect(localRect, placement.localRect);
        node.placed = true;
        node.placedAtChange = node.transform->changeCount();
        if (node.moved) {
            placement.toScreen = toScreen;
            placement.localRect = localRect;
            placement.quad = Corners(toScreen, localRect);
            placement.bounds = Bounds(placement.quad);
            const auto& q = placement.quad;
            // Two edges are enough because the quad is a parallelogram: the first vertical and the
            // second horizontal, or the reverse after a quarter turn.
            placement.axisAligned = (q[0].x == q[1].x && q[1].y == q[2].y) || (q[0].y == q[1].y && q[1].x == q[2].x);
        }
    }
    Reweigh(node);
    WriteElements(node, placement);
    if (node.ownClip >= 0) PlaceClip(node, placement);
}

// Group alpha and raycast blocking are plain fields: read afresh every pass.
void UiElementList::Reweigh(Node& node) const {
    const Node* parent = node.parent >= 0 ? &nodes_[static_cast<std::size_t>(node.parent)] : nullptr;
    node.alpha = parent ? parent->alpha : 1.0f;
    node.blocks = parent ? parent->blocks : true;
    for (std::uint32_t i = node.firstGroup; i < node.groupEnd; ++i) {
        const CanvasGroup& group = *groups_[i];
        // Also discards groups earlier on the same object. Under a parent alpha of 0.5, a group of
        // 0.8 gives 0.4, or 0.8 when it ignores its parents.
        if (group.ignoreParentGroups) node.alpha = 1.0f, node.blocks = true;
        node.alpha *= group.alpha();
        node.blocks = node.blocks && group.blocksRaycasts;
    }
}

void UiElementList::WriteElements(const Node& node, const Placement& placement) {
    for (std::uint32_t i = node.firstElement; i < node.elementEnd; ++i) {
        UiElement& element = elements_[i];
        if (node.moved) {
            element.localToScreen = placement.toScreen;
            element.screen = placement.quad;
            element.bounds = placement.bounds;
            element.axisAligned = placement.axisAligned;
        }
        element.alpha = node.alpha;
        element.blocksRaycasts = node.blocks;
        element.target = node.blocks && element.graphic->raycastTarget();
        // A mask that hides its graphic hides the graphics of its own object, not those of its
        // children.
        element.drawn = !node.mask || node.mask->showMaskGraphic;
        element.hitClip = node.clip;
        // A graphic that is not maskable is drawn unclipped, but hitClip above still limits where
        // it can be hit.
        element.drawClip = element.graphic->maskable() ? node.clip : -1;
    }
}

// A clip's bounds meet those of the masks above, which may have moved without this one: placed
// every pass (masks are few).
void UiElementList::PlaceClip(const Node& node, const Placement& placement) {
    UiClip& clip = clips_[static_cast<std::size_t>(node.ownClip)];
    clip.quad = placement.quad;
    const Rect bounds = Bounds(placement.quad);
    // The parent's bounds already include the masks further up, so one intersection covers the
    // chain: spans 0 to 100 and 50 to 150 leave 50 to 100.
    clip.bounds = clip.parent >= 0 ? Rect::Intersect(bounds, clips_[static_cast<std::size_t>(clip.parent)].bounds) : bounds;
}

}  // namespace engine

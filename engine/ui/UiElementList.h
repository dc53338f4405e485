#pragma once
// UiElementList: the UI pass's elements and mask clips in draw order (see UiSystem.h for the
// order), kept from one pass to the next.
//
// The lists are built again only when they may have changed their members or their order: the
// world's hierarchy or activity changed (objects or components added, removed, moved or
// reordered, SetActive, enabled), the root canvases or their order changed, or a world-space
// canvas came into or out of sight. Otherwise a pass places again only the elements whose
// transforms, or whose parents' rectangles, changed since the last pass, and reads the values
// that are plain fields (group alpha and raycast blocking, raycast targets, maskability, whether
// a mask shows its graphic) afresh for every element. Either way the result is what a walk of
// the canvases would give at that moment.
//
// The pointers kept between passes are safe because every removal of an object or component
// changes the hierarchy, and the next pass then builds afresh before reading them.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Mask;
class RectTransform;
class Transform;

class UiElementList {
public:
    /// Brings the lists up to date with `canvases` (the enabled canvases, in enabling order).
    void Refresh(const std::vector<Canvas*>& canvases);
    /// Throws the kept lists away and builds them from `canvases` again.
    void Rebuild(const std::vector<Canvas*>& canvases);

    const std::vector<UiElement>& elements() const { return elements_; }
    const std::vector<UiClip>& clips() const { return clips_; }

    /// The screen corners of a local rectangle seen through `toScreen`, bottom left first, clockwise.
    static std::array<glm::vec2, 4> Corners(const glm::mat4& toScreen, const Rect& rect);

private:
    struct Root {
        Canvas* canvas = nullptr;
        bool visible = false;
        glm::mat4 toScreen{1.0f};
    };
    // One active object of a canvas tree; parents come before their children.
    struct Node {
        Transform* transform = nullptr;
        RectTransform* rect = nullptr;
        int parent = -1;  // -1: a canvas's own object
        int root = 0;
        std::uint32_t firstGroup = 0, groupEnd = 0;      // its enabled groups in groups_
        std::uint32_t firstElement = 0, elementEnd = 0;  // its enabled graphics in elements_
        const Mask* mask = nullptr;  // its last enabled mask
        int clip = -1;               // the innermost mask above it
        int ownClip = -1;            // the clip its own mask makes
        std::uint64_t placedAtChange = 0;
        bool placed = false;
        bool moved = false;  // its screen matrix or rectangle changed in this pass
        float alpha = 1.0f;
        bool blocks = true;
    };
    struct Placement {
        glm::mat4 toScreen{1.0f};
        Rect localRect;
        std::array<glm::vec2, 4> quad{};
        Rect bounds;
        bool axisAligned = true;
    };

    static std::vector<Canvas*> SortedRoots(const std::vector<Canvas*>& canvases);
    bool RootsAre(const std::vector<Canvas*>& roots) const;
    /// Fits the root canvases to the screen and finds where they start; false when a world-space
    /// canvas came into or out of sight.
    bool PlaceRoots();
    void Collect(GameObject& object, int parent, int root);
    void PlaceNodes();
    void PlaceNode(std::size_t index);
    void Reweigh(Node& node) const;
    void WriteElements(const Node& node, const Placement& placement);
    void PlaceClip(const Node& node, const Placement& placement);

    std::uint64_t hierarchySerial_ = 0;
    bool built_ = false;
    std::vector<Root> roots_;
    std::vector<Node> nodes_;
    std::vector<Placement> placements_;
    std::vector<const CanvasGroup*> groups_;
    std::vector<UiElement> elements_;
    std::vector<UiClip> clips_;
};

}  // namespace engine

#pragma once
// Rect: an axis-aligned rectangle by its lower-left corner and its size (y grows upwards, as on
// the screen and in UI space). A negative size is kept as given; min/max sort the corners.
#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(const glm::vec2& min, const glm::vec2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    glm::vec2 position() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 min() const { return {std::min(x, x + width), std::min(y, y + height)}; }
    glm::vec2 max() const { return {std::max(x, x + width), std::max(y, y + height)}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMin() const { return min().x; }
    float yMin() const { return min().y; }
    float xMax() const { return max().x; }
    float yMax() const { return max().y; }
    /// Edges included.
    bool Contains(const glm::vec2& point) const {
        const glm::vec2 lo = min(), hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y;
    }
    /// The overlap of two rectangles; empty (zero size) when they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b) {
        const glm::vec2 lo = glm::max(a.min(), b.min());
        const glm::vec2 hi = glm::max(lo, glm::min(a.max(), b.max()));
        return FromMinMax(lo, hi);
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine

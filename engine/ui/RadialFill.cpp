/*
 * Builds the outline of a radial fill on the unit square. The method and origin pick a centre, a
 * start angle and a range from small tables, and the amount cuts that range down to a sector
 * walked anticlockwise. Rays find where the sector's two sides leave the square, and the corners
 * strictly between them are added in angle order.
 */
#include "engine/ui/RadialFill.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"

namespace engine {
namespace {

struct Sweep {
    glm::vec2 centre;
    float clockwiseStart;  // degrees; a clockwise fill turns from here towards lower angles
    float range;           // degrees
};

Sweep SweepOf(FillMethod method, int origin) {
    const int o = origin >= 0 && origin <= 3 ? origin : 0;
    switch (method) {
        case FillMethod::Radial90: {
            static constexpr Sweep kCorners[] = {{{0, 0}, 90, 90}, {{0, 1}, 0, 90}, {{1, 1}, -90, 90}, {{1, 0}, 180, 90}};
            return kCorners[o];
        }
        case FillMethod::Radial180: {
            static constexpr Sweep kEdges[] = {{{0.5f, 0}, 180, 180}, {{0, 0.5f}, 90, 180}, {{0.5f, 1}, 0, 180}, {{1, 0.5f}, -90, 180}};
            return kEdges[o];
        }
        default: {
            static constexpr Sweep kCentre[] = {{{0.5f, 0.5f}, -90, 360}, {{0.5f, 0.5f}, 0, 360}, {{0.5f, 0.5f}, 90, 360}, {{0.5f, 0.5f}, 180, 360}};
            return kCentre[o];
        }
    }
}

glm::vec2 Direction(float degrees) {
    const float r = glm::radians(degrees);
    return {std::cos(r), std::sin(r)};
}

/// Where a ray from `from` (inside the unit square) leaves it.
glm::vec2 ExitPoint(const glm::vec2& from, const glm::vec2& direction) {
    float t = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
        // Components near zero are skipped: the cosine of 90 degrees can round to just below zero,
        // and from a centre on the left edge that would give t = 0 and fold the point back onto
        // the centre.
        if (direction[axis] > 1e-6f) t = std::min(t, (1.0f - from[axis]) / direction[axis]);
        if (direction[axis] < -1e-6f) t = std::min(t, -from[axis] / direction[axis]);
    }
    return glm::clamp(from + direction * t, glm::vec2(0.0f), glm::vec2(1.0f));
}

}  // namespace

std::vector<glm::vec2> RadialFill::Outline(FillMethod method, int origin, bool clockwise, float amount) {
    const float fill = std::clamp(amount, 0.0f, 1.0f);
    if (fill <= 0.0f) return {};
    const Sweep sweep = SweepOf(method, origin);
    // Turn the sweep into one running anticlockwise from `low` to `low + span`.
    const float span = sweep.range * fill;
    // Radial90 at origin 0 starts at 90: half filled, it covers 45 to 90 degrees clockwise and 0
    // to 45 anticlockwise.
    const float low = clockwise ? sweep.clockwiseStart - span : sweep.clockwiseStart - sweep.range;
    std::vector<glm::vec2> outline{sweep.centre, ExitPoint(sweep.centre, Direction(low))};
    std::vector<std::pair<float, glm::vec2>> corners;
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        const glm::vec2 offset = corner - sweep.centre;
        if (glm::dot(offset, offset) < 1e-12f) continue;
        float angle = glm::degrees(std::atan2(offset.y, offset.x)) - low;
        // Wraps the angle into one turn, as the first fmod can leave it negative: -45 becomes 315.
        angle = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
        // Corners lying on the sector's own sides are left out, since ExitPoint already yields
        // those points.
        if (angle > 1e-4f && angle < span - 1e-4f) corners.emplace_back(angle, corner);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [angle, corner] : corners) outline.push_back(corner);
    outline.push_back(ExitPoint(sweep.centre, Direction(low + span)));
    return outline;
}

}  // namespace engine

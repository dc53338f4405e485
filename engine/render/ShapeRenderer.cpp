/*
 * Projects a box, a flat rectangle or an ellipse into screen-space quads of a single colour each.
 * AppendDraw folds the object's local-to-world matrix into the camera's matrix once and either
 * appends the rectangle itself or passes the combined matrix to the box or disc helper. Corners
 * keep only their projected x and y, with no division by w, so the matrix must be affine. Nothing
 * is cached: every call works from the current fields and transform.
 */
#include "engine/render/ShapeRenderer.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Alpha stays unscaled, so darkening a side does not change how transparent it is.
Color Shaded(Color color, float light) { return {color.r * light, color.g * light, color.b * light, color.a}; }

}  // namespace

CASEBOOK_REGISTER_COMPONENT(ShapeRenderer)

void ShapeRenderer::Describe(Fields<ShapeRenderer>& f) {
    f.Inherit<WorldRenderer>();
    f("shape", &ShapeRenderer::shape);
    f("size", &ShapeRenderer::size);
}

void ShapeRenderer::AppendDraw(DrawList& list, const glm::mat4& worldToScreen) const {
    const glm::mat4 toScreen = worldToScreen * transform()->localToWorldMatrix();
    if (shape == ShapeKind::Box) return AppendBox(list, toScreen);
    if (shape == ShapeKind::Disc) return AppendDisc(list, toScreen);
    // Half extents about the origin; size.y plays no part in a flat shape.
    const glm::vec3 h = size * 0.5f;
    const auto at = [&](float x, float z) { return glm::vec2(toScreen * glm::vec4(x, 0.0f, z, 1.0f)); };
    list.AddQuad({at(-h.x, -h.z), at(-h.x, h.z), at(h.x, h.z), at(h.x, -h.z)}, color);
}

void ShapeRenderer::AppendBox(DrawList& list, const glm::mat4& toScreen) const {
    const glm::vec3 h = size * 0.5f;
    struct Face {
        glm::vec3 normal;
        std::array<glm::vec3, 4> corners;
        float light;
    };
    // Each face lists its corners in order around its edge, as AddQuad's outline needs. The light
    // factors belong to local axes, so shading turns with the object: a red of 0.8 becomes 0.52 on
    // an x side.
    const std::array<Face, 6> faces{{
        {{0, 1, 0}, {{{-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}}}, 1.0f},
        {{0, -1, 0}, {{{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}}}, 0.5f},
        {{0, 0, -1}, {{{-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}}}, 0.8f},
        {{0, 0, 1}, {{{h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}}}, 0.8f},
        {{-1, 0, 0}, {{{-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}}}, 0.65f},
        {{1, 0, 0}, {{{h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}}}, 0.65f},
    }};
    for (const Face& face : faces) {
        // Screen z is the distance along the view: a face whose normal points away is hidden.
        const glm::vec3 normal = glm::vec3(toScreen * glm::vec4(face.normal, 0.0f));
        // The w of 0 above keeps translation out of the normal, and only the sign of z counts, so
        // it needs no normalising. Edge-on faces (z of 0) are skipped too.
        if (normal.z >= 0.0f) continue;
        std::array<glm::vec2, 4> corners;
        for (int i = 0; i < 4; ++i) corners[static_cast<std::size_t>(i)] = glm::vec2(toScreen * glm::vec4(face.corners[static_cast<std::size_t>(i)], 1.0f));
        list.AddQuad(corners, Shaded(color, face.light));
    }
}

void ShapeRenderer::AppendDisc(DrawList& list, const glm::mat4& toScreen) const {
    constexpr int kSegments = 24;
    const glm::vec2 radius(size.x * 0.5f, size.z * 0.5f);
    const auto at = [&](float angle) {
        return glm::vec2(toScreen * glm::vec4(radius.x * std::cos(angle), 0.0f, radius.y * std::sin(angle), 1.0f));
    };
    const glm::vec2 centre(toScreen * glm::vec4(0, 0, 0, 1));
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
        // Computed from i + 1 rather than by adding a step, so each 15-degree wedge ends exactly
        // where the next begins and leaves no crack.
        const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / kSegments;
        // Repeating the centre collapses the quad into a triangle.
        list.AddQuad({centre, at(a0), at(a1), centre}, color);
    }
}

}  // namespace engine

#pragma once
// ShapeRenderer: a flat-shaded stand-in shape for props without art. Box: a box of `size`
// centred on the object (faces turned from the camera are not drawn; sides are shaded darker
// than the top). Quad: a rectangle of size.x by size.z on the object's local ground (x-z) plane.
// Disc: an ellipse of diameters size.x and size.z on that plane.
#include <array>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "engine/render/WorldRenderer.h"

namespace engine {

enum class ShapeKind { Box, Quad, Disc };

template <>
struct EnumNames<ShapeKind> {
    static constexpr std::array<std::pair<std::string_view, ShapeKind>, 3> names{
        {{"Box", ShapeKind::Box}, {"Quad", ShapeKind::Quad}, {"Disc", ShapeKind::Disc}}};
};

class ShapeRenderer : public WorldRenderer {
public:
    static void Describe(Fields<ShapeRenderer>& f);

    ShapeKind shape = ShapeKind::Box;
    glm::vec3 size{1.0f};

    void AppendDraw(DrawList& list, const glm::mat4& worldToScreen) const override;

private:
    void AppendBox(DrawList& list, const glm::mat4& toScreen) const;
    void AppendDisc(DrawList& list, const glm::mat4& toScreen) const;
};

}  // namespace engine

#pragma once
// RadialFill: the outline of a radially filled image over its rectangle taken as the unit square
// (0,0 bottom left, 1,1 top right): the fill's centre first, then the edge points from one side
// of the swept sector to the other. Drawn as a fan of triangles from the first point; fewer than
// three points means nothing shows. See Image.h for the methods and origins.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class FillMethod;

class RadialFill {
public:
    /// `amount` is clamped to 0..1; an origin outside 0..3 counts as 0.
    static std::vector<glm::vec2> Outline(FillMethod method, int origin, bool clockwise, float amount);
};

}  // namespace engine

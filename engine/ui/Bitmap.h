#pragma once
// Bitmap: a picture as plain pixels, 8-bit red, green, blue and alpha in that byte order, rows
// from the top, no padding. Sprites keep their decoded pictures and fonts hand out their glyphs in
// this form, so no library's image type reaches the code that asks for them.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Bitmap {
    glm::ivec2 size{0, 0};
    std::vector<std::uint8_t> rgba;

    bool IsEmpty() const { return rgba.empty(); }
    int pitch() const { return size.x * 4; }
};

}  // namespace engine

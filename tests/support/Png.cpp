/*
 * Reads pictures back from disk and inspects their pixels, so a screenshot test checks the file
 * that was really written.
 */
#include "tests/support/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/SoftwareBackend.h"
#include "engine/ui/SdlBitmap.h"

namespace testsupport {

std::optional<engine::Bitmap> ReadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return std::nullopt;
    engine::Bitmap picture = engine::SdlBitmap::FromSurface(loaded);
    SDL_FreeSurface(loaded);
    if (picture.IsEmpty()) return std::nullopt;
    return picture;
}

// A position outside the picture gives transparent black. Rows are found by pitch, and each pixel
// takes four bytes.
glm::u8vec4 PixelOf(const engine::Bitmap& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.size.x || y >= picture.size.y) return {0, 0, 0, 0};
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.pitch()) + static_cast<std::size_t>(x) * 4;
    return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

// Every channel must differ by less than the tolerance: with 10, a value of 100 accepts 91 to 109,
// and 0 accepts nothing. Alpha is ignored.
int CountPixelsNear(const engine::Bitmap& picture, const glm::ivec3& colour, int tolerance) {
    int count = 0;
    for (int y = 0; y < picture.size.y; ++y)
        for (int x = 0; x < picture.size.x; ++x) {
            // Signed values keep the subtraction from wrapping round when the pixel is darker than
            // the colour.
            const glm::ivec3 pixel = glm::ivec3(glm::uvec3(PixelOf(picture, x, y)));
            count += glm::all(glm::lessThan(glm::abs(pixel - colour), glm::ivec3(tolerance)));
        }
    return count;
}

// Gives nothing if either saving or reading back fails. An earlier picture of the same name is not
// kept apart, so names should differ between tests.
std::optional<engine::Bitmap> SaveTestScreenshot(engine::SoftwareBackend& software, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(CASEBOOK_BINARY_DIR) / "test-screenshots";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    if (!software.SaveScreenshot(file)) return std::nullopt;
    return ReadPng(file);
}

}  // namespace testsupport

#pragma once
// Png: reading back the pictures the game wrote, for tests that check screenshots.
#include <filesystem>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Bitmap.h"

namespace engine {
class SoftwareBackend;
}

namespace testsupport {

/// The picture in a PNG file, or none when it does not read.
std::optional<engine::Bitmap> ReadPng(const std::filesystem::path& file);
/// One pixel of a picture, x and y from the top-left corner as PNG rows go; 0 outside it.
glm::u8vec4 PixelOf(const engine::Bitmap& picture, int x, int y);
/// How many pixels lie within `tolerance` of `colour` in each of red, green and blue.
int CountPixelsNear(const engine::Bitmap& picture, const glm::ivec3& colour, int tolerance = 24);
/// Writes what the backend shows to build/<preset>/test-screenshots/<name>.png and reads it back;
/// none when either step fails.
std::optional<engine::Bitmap> SaveTestScreenshot(engine::SoftwareBackend& software, const std::string& name);

}  // namespace testsupport

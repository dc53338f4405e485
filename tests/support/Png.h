#pragma once
// Png: reading back the pictures the game wrote, for tests that check screenshots.
#include <filesystem>
#include <optional>

#include <glm/glm.hpp>

#include "engine/ui/Bitmap.h"

namespace testsupport {

/// The picture in a PNG file, or none when it does not read.
std::optional<engine::Bitmap> ReadPng(const std::filesystem::path& file);
/// One pixel of a picture, x and y from the top-left corner as PNG rows go; 0 outside it.
glm::u8vec4 PixelOf(const engine::Bitmap& picture, int x, int y);

}  // namespace testsupport

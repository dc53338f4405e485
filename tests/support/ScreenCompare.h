#pragma once
// ScreenCompare: whether two screenshots show the same moment of the game, with room for what
// may differ between two honest runs (a frame of an animation, a blinking cursor, the window's
// renderer blending a little differently). Both pictures are averaged down to a small size (the
// reference pictures kept in the repository are stored at that size) and compared per pixel.
#include <filesystem>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Bitmap.h"

namespace testsupport {

struct ScreenDifference {
    double mean = 0.0;          // mean difference of red, green and blue, 0..255
    double changedShare = 0.0;  // share of pixels that differ by more than a quarter in a channel
    bool sizesMatch = true;
    /// Within the tolerance: small on average, and only a few places changed a lot.
    bool Same(double mostMean = 8.0, double mostChanged = 0.04) const {
        return sizesMatch && mean <= mostMean && changedShare <= mostChanged;
    }
    std::string Describe() const;
};

class ScreenCompare {
public:
    /// The size reference pictures are kept at: a sixteenth of the 1920 x 1080 screen each way.
    static constexpr glm::ivec2 kReferenceSize{240, 135};

    /// The picture averaged down to `size` (each small pixel the mean of the ones it covers).
    static engine::Bitmap Downscale(const engine::Bitmap& picture, glm::ivec2 size = kReferenceSize);
    /// Both pictures at the reference size, compared.
    static ScreenDifference Compare(const engine::Bitmap& actual, const engine::Bitmap& expected);
    /// Writes a picture as PNG; false when it cannot be written.
    static bool WritePng(const engine::Bitmap& picture, const std::filesystem::path& file);
    /// How many of the picture's pixels (at the reference size) differ from its mean colour by
    /// more than a quarter: a blank or one-colour screen has almost none.
    static double DetailShare(const engine::Bitmap& picture);
};

}  // namespace testsupport

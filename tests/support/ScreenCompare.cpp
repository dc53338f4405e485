/*
 * Measures how far two pictures differ after averaging both down to one small size, where fine
 * local differences weigh little. Compare yields a mean difference and a share of clearly changed
 * pixels, which ScreenDifference weighs against its tolerances. DetailShare uses the same
 * per-channel threshold against a picture's own mean colour instead of a second picture. All of it
 * works on four bytes per pixel.
 */
#include "tests/support/ScreenCompare.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace testsupport {
namespace {

// A quarter of the channel range; the tests use >, so a difference of exactly 64 does not count.
constexpr int kChangedBy = 64;

// Byte offset of a pixel's first channel: with a pitch of 960, pixel (2, 1) starts at 960 + 8 =
// 968.
std::size_t At(const engine::Bitmap& picture, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.pitch()) + static_cast<std::size_t>(x) * 4;
}

}  // namespace

std::string ScreenDifference::Describe() const {
    // Compare also clears sizesMatch for an empty picture, so that case gets this text too.
    if (!sizesMatch) return "the pictures' sizes differ";
    char text[128];
    std::snprintf(text, sizeof text, "mean difference %.2f of 255, %.1f%% of the picture changed", mean,
                  changedShare * 100.0);
    return text;
}

engine::Bitmap ScreenCompare::Downscale(const engine::Bitmap& picture, glm::ivec2 size) {
    engine::Bitmap small;
    if (picture.IsEmpty() || size.x <= 0 || size.y <= 0) return small;
    small.size = size;
    small.rgba.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4, 0);
    for (int y = 0; y < size.y; ++y) {
        // Rows from top up to but not including bottom are averaged: from 1080 to 135 rows, row 1
        // covers 8 to 15. The max keeps one source row when enlarging: from 2 to 4 rows, row 0
        // would otherwise cover 0 to 0 and divide by zero.
        const int top = y * picture.size.y / size.y, bottom = std::max(top + 1, (y + 1) * picture.size.y / size.y);
        for (int x = 0; x < size.x; ++x) {
            const int left = x * picture.size.x / size.x, right = std::max(left + 1, (x + 1) * picture.size.x / size.x);
            double sum[4] = {0, 0, 0, 0};
            for (int row = top; row < bottom; ++row)
                for (int column = left; column < right; ++column)
                    for (int channel = 0; channel < 4; ++channel) sum[channel] += picture.rgba[At(picture, column, row) + channel];
            const double count = static_cast<double>((bottom - top) * (right - left));
            for (int channel = 0; channel < 4; ++channel)
                small.rgba[At(small, x, y) + channel] = static_cast<std::uint8_t>(std::lround(sum[channel] / count));
        }
    }
    return small;
}

ScreenDifference ScreenCompare::Compare(const engine::Bitmap& actual, const engine::Bitmap& expected) {
    // A picture already at the reference size is used as it is; others are scaled, so screenshots
    // of different sizes can still be compared.
    const engine::Bitmap a = actual.size == kReferenceSize ? actual : Downscale(actual);
    const engine::Bitmap b = expected.size == kReferenceSize ? expected : Downscale(expected);
    ScreenDifference difference;
    if (a.IsEmpty() || b.IsEmpty() || a.size != b.size) {
        difference.sizesMatch = false;
        return difference;
    }
    double total = 0.0;
    int changed = 0;
    for (int y = 0; y < a.size.y; ++y)
        for (int x = 0; x < a.size.x; ++x) {
            // The largest channel difference decides whether the pixel changed, so it counts once
            // at most. Differences of 10, 70 and 0 add 80 to the total and one changed pixel.
            // Alpha is ignored.
            int most = 0;
            for (int channel = 0; channel < 3; ++channel) {
                const int delta = std::abs(a.rgba[At(a, x, y) + channel] - b.rgba[At(b, x, y) + channel]);
                total += delta;
                most = std::max(most, delta);
            }
            changed += most > kChangedBy;
        }
    const double pixels = static_cast<double>(a.size.x) * a.size.y;
    difference.mean = total / (pixels * 3.0);
    difference.changedShare = changed / pixels;
    return difference;
}

double ScreenCompare::DetailShare(const engine::Bitmap& picture) {
    const engine::Bitmap small = Downscale(picture);
    if (small.IsEmpty()) return 0.0;
    const double pixels = static_cast<double>(small.size.x) * small.size.y;
    double mean[3] = {0, 0, 0};
    for (std::size_t at = 0; at < small.rgba.size(); at += 4)
        for (int channel = 0; channel < 3; ++channel) mean[channel] += small.rgba[at + channel] / pixels;
    int detailed = 0;
    for (std::size_t at = 0; at < small.rgba.size(); at += 4) {
        double most = 0.0;
        for (int channel = 0; channel < 3; ++channel) most = std::max(most, std::abs(small.rgba[at + channel] - mean[channel]));
        detailed += most > kChangedBy;
    }
    return detailed / pixels;
}

bool ScreenCompare::WritePng(const engine::Bitmap& picture, const std::filesystem::path& file) {
    if (picture.IsEmpty()) return false;
    // The surface borrows the picture's pixels without copying them, so the picture must outlive
    // it. On a little-endian machine this format means bytes in the order red, green, blue, alpha.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()),
                                                              picture.size.x, picture.size.y, 32, picture.pitch(),
                                                              SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    const bool written = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace testsupport
